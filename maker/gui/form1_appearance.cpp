// The appearance commands of the main window's pop-up menus: colours and
// fonts of single controls through the colour and font dialogs, which keep
// their last choice between uses.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>

#include "maker/gui/form1.h"
#include "platform/qt/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/lines_text_edit.h"

namespace maker_gui {

namespace {

void SetTextColour(QWidget* w, common::WinColor colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Text, platform::WinColorToQColor(colour));
  w->setPalette(pal);
}

common::WinColor BackgroundOf(const QWidget* w) { return platform::QColorToWinColor(w->palette().color(QPalette::Base)); }

}  // namespace

void TForm1::bindAppearanceHandlers() {
  // Background colour of one control; preset: the dialog starts from the
  // control's own colour instead of the last choice.
  auto colour = [this](const char* item, QWidget* target, bool preset, std::function<void()> after = {}) {
    connect(MenuItem(item), &QAction::triggered, this, [this, target, preset, after] {
      common::WinColor c = preset ? BackgroundOf(target) : LastColor_;
      if (ports_.dialogs->ChooseColor(c)) {
        LastColor_ = c;
        // The window's face takes the colour alone; its controls keep theirs.
        if (target == Central) {
          platform::SetWindowColor(target, c);
        } else {
          platform::SetBackgroundColor(target, c);
        }
      }
      if (after) after();
    });
  };
  auto font = [this](const char* item, QWidget* target) {
    connect(MenuItem(item), &QAction::triggered, this, [this, target] {
      common::FontSpec f = LastFont_;
      if (!ports_.dialogs->ChooseFont(f)) return;
      LastFont_ = f;
      target->setFont(platform::FontSpecToQFont(f));
    });
  };
  colour("Color1", QuoteWindow, true);
  colour("Color2", OutputEditor, false);
  colour("Color8", QuotesEditor, false);
  colour("Color3", Wordlist[1], false);
  colour("Color4", Wordlist[2], false);
  colour("Color5", Wordlist[3], false);
  colour("Color6", Wordlist[4], false);
  colour("ClueColorMenuItem", Cluelist, false);
  colour("Form1Popup", Central, false);
  colour("Color7", PuzzleGrid, false, [this] {
    // OK or Cancel: the grid is drawn afresh while it shows.
    if (!PuzzleGrid->isHidden()) {
      PrintToScreen();
      StretchGrid1Click();
    }
  });
  font("Font3", QuotesEditor);
  font("QuoteEdFont1", QuotesEditor);
  font("Font4", Wordlist[1]);
  font("Font5", Wordlist[2]);
  font("Font6", Wordlist[3]);
  font("Font7", Wordlist[4]);
  font("ClueFontMenuItem", Cluelist);

  connect(MenuItem("extColor1"), &QAction::triggered, this, [this] {
    common::WinColor c = LastColor_;
    if (!ports_.dialogs->ChooseColor(c)) return;
    LastColor_ = c;
    SetTextColour(QuoteWindow, c);
  });
  connect(MenuItem("extColor2"), &QAction::triggered, this, [this] {
    common::WinColor c = LastColor_;
    if (!ports_.dialogs->ChooseColor(c)) return;
    LastColor_ = c;
    SetTextColour(OutputEditor, c);
  });
  connect(MenuItem("Font1"), &QAction::triggered, this, [this] {
    // Preset with the quote window's text colour; the font is also kept for
    // the puzzle view to put back.
    common::FontSpec f = LastFont_;
    f.color = platform::QColorToWinColor(QuoteWindow->palette().color(QPalette::Text));
    if (!ports_.dialogs->ChooseFont(f)) return;
    LastFont_ = f;
    QuoteWindow->setFont(platform::FontSpecToQFont(f));
    SetTextColour(QuoteWindow, f.color);
    QuoteFontLabel->setFont(platform::FontSpecToQFont(f));
  });
  connect(MenuItem("Font2"), &QAction::triggered, this, [this] {
    common::FontSpec f = LastFont_;
    if (!ports_.dialogs->ChooseFont(f)) return;
    LastFont_ = f;
    // Name, size and style of the selected text.
    QTextCharFormat format;
    QFont q = platform::FontSpecToQFont(f);
    format.setFontFamilies({q.family()});
    if (q.pixelSize() > 0) {
      format.setFontPointSize(q.pixelSize() * 72.0 / 96.0);
    } else {
      format.setFontPointSize(q.pointSizeF());
    }
    format.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(f.italic);
    format.setFontUnderline(f.underline);
    format.setFontStrikeOut(f.strikeOut);
    if (!platform::EnsureDocument(*OutputEditor)) return;
    OutputEditor->textCursor().mergeCharFormat(format);
  });
}

}  // namespace maker_gui
