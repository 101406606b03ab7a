// The text control that holds a big plain text as lines, and the view that
// draws them: only the lines in sight are laid out, each as the document
// would lay out its block, at the places the document's layout gives them.
#include "platform/qt/lines_text_edit.h"

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/ports/dialogs.h"
#include "platform/qt/convert.h"
#include "platform/qt/plain_document.h"

namespace platform {

namespace {

// A line up to this long is laid out whole; of a longer one only the part in
// sight is, its columns placed at the font's average width (exact in the
// fixed-pitch fonts the big texts show in): laying out a line of megabytes
// at each paint would take seconds.
constexpr int kWholeLineTo = 4096;
// Characters laid out on either side of a long line's part in sight.
constexpr int kPartMargin = 64;

// Where the document puts its lines: the first line's block origin, the
// distance from one line to the next, and the inset on the right and bottom.
struct LinePlaces {
  QPointF origin;
  qreal step = 1;
  qreal right = 0, bottom = 0;
};

// Measured on a two-line document with the control's font, options and
// frame, so that the lines fall where the control's own document puts them.
LinePlaces PlacesIn(const QTextDocument& doc) {
  QTextDocument probe;
  probe.setDefaultFont(doc.defaultFont());
  probe.setDefaultTextOption(doc.defaultTextOption());
  probe.setUseDesignMetrics(doc.useDesignMetrics());
  probe.setIndentWidth(doc.indentWidth());
  probe.setPlainText(QStringLiteral("x\nx"));
  const QTextFrameFormat frame = doc.rootFrame()->frameFormat();
  probe.rootFrame()->setFrameFormat(frame);
  QAbstractTextDocumentLayout* layout = probe.documentLayout();
  const QTextBlock first = probe.firstBlock();
  const QTextBlock second = first.next();
  layout->blockBoundingRect(second);  // lays both out
  LinePlaces places;
  places.origin = first.layout()->position();
  places.step = std::max<qreal>(1, second.layout()->position().y() - places.origin.y());
  places.right = frame.rightMargin() + frame.border() + frame.padding();
  places.bottom = frame.bottomMargin() + frame.border() + frame.padding();
  return places;
}

// The keys that edit; a held text gets its document before any of them.
bool Edits(const QKeyEvent* e) {
  static const QKeySequence::StandardKey kEditing[] = {
      QKeySequence::Paste,          QKeySequence::Cut,
      QKeySequence::Delete,         QKeySequence::Backspace,
      QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
      QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,
      QKeySequence::InsertParagraphSeparator, QKeySequence::InsertLineSeparator,
  };
  for (QKeySequence::StandardKey k : kEditing)
    if (e->matches(k)) return true;
  switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    default: break;
  }
  // Text typed, but not with Ctrl alone (a shortcut, which Qt's edits do not type either).
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
  const QString text = e->text();
  return !text.isEmpty() && text.at(0).isPrint();
}

bool IsWordChar(unsigned char c) { return QChar(Cp1252Units()[c]).isLetterOrNumber() || c == '_'; }

}  // namespace

// ---------------------------------------------------------------- the view

// A place in the held text: line and column (a 1252 byte is one character).
struct TextPlace {
  int line = 0, column = 0;
  bool operator<(const TextPlace& o) const { return line != o.line ? line < o.line : column < o.column; }
  bool operator==(const TextPlace& o) const { return line == o.line && column == o.column; }
};

// Covers the control's viewport while lines are held: its own scroll bars
// (by line down, by pixel across), the caret and a selection.
class LineTextView : public QAbstractScrollArea {
 public:
  explicit LineTextView(LinesTextEdit& edit) : QAbstractScrollArea(edit.viewport()), edit_(edit) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(20);
    hide();
  }

  void Reset() {
    caret_ = anchor_ = {};
    widestMeasured_ = 0;
    setGeometry(edit_.viewport()->rect());
    UpdateBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    show();
    raise();
    viewport()->update();
  }

  const std::vector<std::string>& Lines() const { return edit_.lines_; }
  void Place(TextPlace to) { MoveCaret(to, false); }
  int Count() const { return static_cast<int>(Lines().size()); }
  int First() const { return verticalScrollBar()->value(); }
  TextPlace Caret() const { return caret_; }
  TextPlace Anchor() const { return anchor_; }

  // Characters before the place in the document the lines would make.
  int Position(TextPlace p) const {
    qint64 at = 0;
    for (int i = 0; i < p.line; ++i) at += static_cast<qint64>(Lines()[static_cast<size_t>(i)].size()) + 1;
    return static_cast<int>(std::min<qint64>(at + p.column, INT_MAX));
  }

  void UpdateBars() {
    const LinePlaces places = PlacesIn(*edit_.document());
    const int shown = Shown(places);
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, Count() - shown));
    v->setPageStep(shown);
    const qreal widest = std::max(widestMeasured_, static_cast<qreal>(edit_.longest_) * AverageWidth());
    const int content = static_cast<int>(std::ceil(places.origin.x() + widest + places.right));
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, content - viewport()->width()));
    h->setPageStep(viewport()->width());
  }

  bool Key(QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) {
      Copy(QClipboard::Clipboard);
      return true;
    }
    if (e->matches(QKeySequence::SelectAll)) {
      anchor_ = {};
      caret_ = End();
      viewport()->update();
      return true;
    }
    struct Move {
      QKeySequence::StandardKey move, select;
      int action;
    };
    enum { kLeft, kRight, kUp, kDown, kPageUp, kPageDown, kLineStart, kLineEnd, kTop, kBottom, kWordLeft, kWordRight };
    static const Move kMoves[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, kLeft},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, kRight},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, kUp},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, kDown},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, kPageUp},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, kPageDown},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, kLineStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, kLineEnd},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, kTop},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, kBottom},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, kWordLeft},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, kWordRight},
    };
    for (const Move& m : kMoves) {
      const bool select = e->matches(m.select);
      if (!select && !e->matches(m.move)) continue;
      const int page = std::max(1, verticalScrollBar()->pageStep());
      TextPlace to = caret_;
      switch (m.action) {
        case kLeft:
          if (to.column > 0) {
            --to.column;
          } else if (to.line > 0) {
            --to.line;
            to.column = Length(to.line);
          }
          break;
        case kRight:
          if (to.column < Length(to.line)) {
            ++to.column;
          } else if (to.line + 1 < Count()) {
            ++to.line;
            to.column = 0;
          }
          break;
        case kUp: to = Clamp({to.line - 1, to.column}); break;
        case kDown: to = Clamp({to.line + 1, to.column}); break;
        case kPageUp: to = Clamp({to.line - page, to.column}); break;
        case kPageDown: to = Clamp({to.line + page, to.column}); break;
        case kLineStart: to.column = 0; break;
        case kLineEnd: to.column = Length(to.line); break;
        case kTop: to = {}; break;
        case kBottom: to = End(); break;
        case kWordLeft: to = WordLeft(to); break;
        case kWordRight: to = WordRight(to); break;
      }
      if (m.action == kPageUp || m.action == kPageDown)
        verticalScrollBar()->setValue(First() + (m.action == kPageDown ? page : -page));
      MoveCaret(to, select);
      return true;
    }
    return false;
  }

  void Copy(QClipboard::Mode mode) const {
    if (caret_ == anchor_) return;
    if (mode == QClipboard::Selection && !QGuiApplication::clipboard()->supportsSelection()) return;
    QGuiApplication::clipboard()->setText(SelectedText(), mode);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(viewport());
    const QPalette& pal = edit_.palette();
    p.fillRect(event->rect(), viewport()->palette().brush(QPalette::Base));
    if (!edit_.HoldsLines()) return;
    const LinePlaces places = PlacesIn(*edit_.document());
    const TextPlace from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    const bool caretShown = edit_.hasFocus();
    const qreal x = places.origin.x() - horizontalScrollBar()->value();
    qreal widest = widestMeasured_;
    p.setPen(pal.color(QPalette::Text));
    for (int i = First(); i < Count(); ++i) {
      const qreal top = places.origin.y() + (i - First()) * places.step;
      if (top > viewport()->height()) break;
      QTextLayout layout;
      const Part part = LayOut(layout, i, horizontalScrollBar()->value());
      if (part.start == 0 && part.length == Length(i)) widest = std::max(widest, layout.lineAt(0).naturalTextWidth());
      QList<QTextLayout::FormatRange> selections;
      if (from.line <= i && i <= to.line && !(from == to)) {
        QTextLayout::FormatRange range;
        range.start = std::max(0, (i == from.line ? from.column : 0) - part.start);
        // A selection that goes on past the line holds its line break.
        const int end = std::min(part.length + 1, (i == to.line ? to.column : Length(i) + 1) - part.start);
        range.length = end - range.start;
        range.format.setBackground(pal.brush(QPalette::Highlight));
        range.format.setForeground(pal.brush(QPalette::HighlightedText));
        if (range.length > 0) selections.push_back(range);
      }
      const QPointF at(x + part.x, top);
      layout.draw(&p, at, selections);
      if (caretShown && i == caret_.line && part.start <= caret_.column && caret_.column <= part.start + part.length)
        layout.drawCursor(&p, at, caret_.column - part.start, 1);
    }
    if (widest > widestMeasured_) {
      widestMeasured_ = widest;
      UpdateBars();
    }
  }

  void resizeEvent(QResizeEvent* event) override {
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton) {
      e->ignore();  // the control's own pop-up
      return;
    }
    edit_.setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::MiddleButton) {
      // Pasting the selection is an edit: the document does it.
      if (edit_.isReadOnly() || !edit_.FillDocument()) return;
      QMouseEvent copy(e->type(), e->position(), e->scenePosition(), e->globalPosition(), e->button(), e->buttons(),
                       e->modifiers());
      QCoreApplication::sendEvent(edit_.viewport(), &copy);
      return;
    }
    if (e->button() != Qt::LeftButton) return;
    MoveCaret(PlaceAt(e->position()), e->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    if (!dragging_ || !(e->buttons() & Qt::LeftButton)) return;
    MoveCaret(PlaceAt(e->position()), true);
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) {
      e->ignore();
      return;
    }
    dragging_ = false;
    Copy(QClipboard::Selection);
    edit_.HeldMouseReleased(e);
    emit edit_.heldMouseReleased();
  }

  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) {
      e->ignore();
      return;
    }
    const TextPlace at = PlaceAt(e->position());
    const std::string& line = Lines()[static_cast<size_t>(at.line)];
    int from = at.column, to = at.column;
    while (from > 0 && IsWordChar(static_cast<unsigned char>(line[static_cast<size_t>(from) - 1]))) --from;
    while (to < Length(at.line) && IsWordChar(static_cast<unsigned char>(line[static_cast<size_t>(to)]))) ++to;
    anchor_ = {at.line, from};
    caret_ = {at.line, to};
    viewport()->update();
    Copy(QClipboard::Selection);
    edit_.HeldMouseDoubleClicked(e);
  }

  void contextMenuEvent(QContextMenuEvent* e) override { e->ignore(); }

  void scrollContentsBy(int, int) override { viewport()->update(); }

 private:
  int Shown(const LinePlaces& places) const {
    const qreal room = viewport()->height() - places.origin.y() - places.bottom;
    return std::max(1, static_cast<int>(room / places.step));
  }
  int Length(int line) const { return static_cast<int>(Lines()[static_cast<size_t>(line)].size()); }
  qreal AverageWidth() const {
    return std::max<qreal>(1, QFontMetricsF(edit_.document()->defaultFont(), viewport()).averageCharWidth());
  }
  TextPlace End() const { return Count() == 0 ? TextPlace{} : TextPlace{Count() - 1, Length(Count() - 1)}; }
  TextPlace Clamp(TextPlace p) const {
    p.line = std::clamp(p.line, 0, std::max(0, Count() - 1));
    p.column = std::clamp(p.column, 0, Length(p.line));
    return p;
  }
  TextPlace WordLeft(TextPlace p) const {
    if (p.column == 0) return p.line > 0 ? TextPlace{p.line - 1, Length(p.line - 1)} : p;
    const std::string& s = Lines()[static_cast<size_t>(p.line)];
    int c = p.column;
    while (c > 0 && !IsWordChar(static_cast<unsigned char>(s[static_cast<size_t>(c) - 1]))) --c;
    while (c > 0 && IsWordChar(static_cast<unsigned char>(s[static_cast<size_t>(c) - 1]))) --c;
    return {p.line, c};
  }
  TextPlace WordRight(TextPlace p) const {
    if (p.column >= Length(p.line)) return p.line + 1 < Count() ? TextPlace{p.line + 1, 0} : p;
    const std::string& s = Lines()[static_cast<size_t>(p.line)];
    int c = p.column;
    while (c < Length(p.line) && IsWordChar(static_cast<unsigned char>(s[static_cast<size_t>(c)]))) ++c;
    while (c < Length(p.line) && !IsWordChar(static_cast<unsigned char>(s[static_cast<size_t>(c)]))) ++c;
    return {p.line, c};
  }

  // The part of a line laid out, from its column start, placed at x from the
  // line's origin.
  struct Part {
    int start = 0, length = 0;
    qreal x = 0;
  };

  // Lays out the line, or of a long line the part in sight when the view is
  // scrolled across to scrollX.
  Part LayOut(QTextLayout& layout, int line, qreal scrollX) const {
    const std::string& s = Lines()[static_cast<size_t>(line)];
    Part part{0, Length(line), 0};
    if (part.length > kWholeLineTo) {
      const qreal average = AverageWidth();
      const int room = static_cast<int>(viewport()->width() / average);
      part.start = std::clamp(static_cast<int>(scrollX / average) - kPartMargin, 0, part.length);
      // Twice the room: a part of narrow letters still reaches across the view.
      part.length = std::min(part.length - part.start, 2 * room + 2 * kPartMargin);
      part.x = part.start * average;
    }
    layout.setText(ToQString(part.start == 0 && part.length == Length(line)
                                 ? s
                                 : s.substr(static_cast<size_t>(part.start), static_cast<size_t>(part.length))));
    layout.setFont(edit_.document()->defaultFont());
    QTextOption option = edit_.document()->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine l = layout.createLine();
    l.setLineWidth(1e6);
    layout.endLayout();
    return part;
  }

  // Where a column of a line lies from the line's origin.
  qreal XOf(int line, int column) const {
    if (Length(line) > kWholeLineTo) return column * AverageWidth();
    QTextLayout layout;
    LayOut(layout, line, 0);
    return layout.lineAt(0).cursorToX(column);
  }

  TextPlace PlaceAt(QPointF point) const {
    if (Count() == 0) return {};
    const LinePlaces places = PlacesIn(*edit_.document());
    const int line =
        std::clamp(First() + static_cast<int>(std::floor((point.y() - places.origin.y()) / places.step)), 0, Count() - 1);
    QTextLayout layout;
    const Part part = LayOut(layout, line, horizontalScrollBar()->value());
    const qreal x = point.x() + horizontalScrollBar()->value() - places.origin.x() - part.x;
    return {line, std::clamp(part.start + layout.lineAt(0).xToCursor(x), 0, Length(line))};
  }

  void MoveCaret(TextPlace to, bool select) {
    caret_ = Clamp(to);
    if (!select) anchor_ = caret_;
    // The caret's line in sight, and its column.
    QScrollBar* v = verticalScrollBar();
    const int page = std::max(1, v->pageStep());
    if (caret_.line < v->value()) v->setValue(caret_.line);
    if (caret_.line >= v->value() + page) v->setValue(caret_.line - page + 1);
    const LinePlaces places = PlacesIn(*edit_.document());
    const int cx = static_cast<int>(places.origin.x() + XOf(caret_.line, caret_.column));
    QScrollBar* h = horizontalScrollBar();
    if (cx - h->value() < 0) h->setValue(cx - static_cast<int>(places.origin.x()));
    if (cx - h->value() > viewport()->width() - 2) h->setValue(cx - viewport()->width() + 2);
    viewport()->update();
  }

  QString SelectedText() const {
    const TextPlace from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    std::string text;
    for (int i = from.line; i <= to.line; ++i) {
      const std::string& s = Lines()[static_cast<size_t>(i)];
      const size_t start = i == from.line ? static_cast<size_t>(from.column) : 0;
      const size_t end = i == to.line ? static_cast<size_t>(to.column) : s.size();
      text.append(s, start, end - start);
      if (i < to.line) text += '\n';
    }
    return ToQString(text);
  }

  LinesTextEdit& edit_;
  TextPlace caret_, anchor_;
  mutable qreal widestMeasured_ = 0;
  bool dragging_ = false;
};

// ---------------------------------------------------------------- the control

LinesTextEdit::LinesTextEdit(QWidget* parent) : QTextEdit(parent) {
  view_ = new LineTextView(*this);
  viewport()->installEventFilter(this);
}

LinesTextEdit::~LinesTextEdit() {
  QObject::disconnect(changeWatch_);
  QObject::disconnect(goneWatch_);
}

TextHolding LinesTextEdit::HoldingFor(size_t lines, size_t longestLine, bool wraps) {
  if (lines > kEditableLinesTo || longestLine > kEditableLineTo) return TextHolding::kHeldReadOnly;
  // The held view does not wrap: a wrapped text it could hold is laid out.
  if (!wraps && (lines >= kHeldLinesFrom || longestLine > kHeldLineFrom)) return TextHolding::kHeldUntilEdited;
  return TextHolding::kLaidOut;
}

bool LinesTextEdit::HoldsLines() const { return heldIn_ && heldIn_ == document(); }

void LinesTextEdit::HoldLines(std::vector<std::string> lines, std::shared_ptr<const common::RtfDocument> rich) {
  DropLines();
  filling_ = true;
  qt::SetPlainLinesInDocument(*this, {});
  QTextDocument* doc = document();
  doc->setModified(false);
  filling_ = false;
  lines_ = std::move(lines);
  rich_ = std::move(rich);
  counted_ = CountedLines(lines_);
  longest_ = LongestLine(lines_);
  refusalTold_ = false;
  heldIn_ = doc;
  changeWatch_ = connect(doc, &QTextDocument::contentsChange, this, &LinesTextEdit::OnContentsChange);
  // A document put in its place (a rich load) ends the held text too.
  goneWatch_ = connect(doc, &QObject::destroyed, this, &LinesTextEdit::DropLines);
  view_->Reset();
}

void LinesTextEdit::DropLines() {
  QObject::disconnect(changeWatch_);
  QObject::disconnect(goneWatch_);
  heldIn_ = nullptr;
  std::vector<std::string>().swap(lines_);
  rich_ = nullptr;
  counted_ = longest_ = 0;
  view_->hide();
}

void LinesTextEdit::OnContentsChange(int, int removed, int added) {
  // A text set or cleared by anyone else replaces the held one; a change of
  // format alone (the text inset) touches no text.
  if (!filling_ && (removed > 0 || added > 0)) DropLines();
}

bool LinesTextEdit::Editable() const {
  // A rich text is held only when too big: its lines alone would lose its formats.
  return !HoldsLines() ||
         (!rich_ && HoldingFor(counted_, longest_, lineWrapMode() != NoWrap) != TextHolding::kHeldReadOnly);
}

bool LinesTextEdit::FillDocument() {
  if (!HoldsLines()) {
    if (view_->isVisible()) DropLines();
    return true;
  }
  if (!Editable()) {
    if (!refusalTold_ && dialogs_) {
      refusalTold_ = true;
      dialogs_->ShowMessage(TooLongToEditMessage(counted_, longest_));
    }
    return false;
  }
  // Busy until the edit that asked for the document is done and laid out: a
  // line break typed moves every line below it, laid out again after.
  BusyUntilLaidOut(*this);
  const int first = view_->First();
  const int anchor = view_->Position(view_->Anchor()), caret = view_->Position(view_->Caret());
  std::vector<std::string> lines = std::move(lines_);
  DropLines();
  qt::SetPlainLinesInDocument(*this, lines);
  lines = std::vector<std::string>();
  QTextDocument* doc = document();
  QTextCursor cursor(doc);
  cursor.setPosition(std::min(anchor, doc->characterCount() - 1));
  cursor.setPosition(std::min(caret, doc->characterCount() - 1), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  // Laid out whole at once, while the busy cursor shows: what Qt leaves to its
  // layout timer runs on in steps that hold the window far longer.
  doc->documentLayout()->documentSize();
  // The same line at the top as in the view.
  const QRectF top = doc->documentLayout()->blockBoundingRect(doc->findBlockByNumber(first));
  verticalScrollBar()->setValue(static_cast<int>(top.top()));
  return true;
}

int LinesTextEdit::FirstShownLine() const { return HoldsLines() ? view_->First() : -1; }
int LinesTextEdit::CaretLineShown() const { return HoldsLines() ? view_->Caret().line : -1; }
int LinesTextEdit::CaretColumnShown() const { return HoldsLines() ? view_->Caret().column : -1; }
int LinesTextEdit::SelectionStartShown() const {
  return HoldsLines() ? view_->Position(std::min(view_->Caret(), view_->Anchor())) : -1;
}
int LinesTextEdit::SelectionEndShown() const {
  return HoldsLines() ? view_->Position(std::max(view_->Caret(), view_->Anchor())) : -1;
}
int LinesTextEdit::SelectionStartLineShown() const {
  return HoldsLines() ? std::min(view_->Caret(), view_->Anchor()).line : -1;
}
void LinesTextEdit::PlaceHeldCaret(int line, int column) {
  if (HoldsLines()) view_->Place({line, column});
}

void LinesTextEdit::keyPressEvent(QKeyEvent* event) {
  if (HoldsLines()) {
    if (view_->Key(event)) {
      event->accept();
      return;
    }
    // The empty document must not get the edit: it would replace the text.
    if (!isReadOnly() && Edits(event) && !FillDocument()) {
      event->accept();
      return;
    }
  }
  QTextEdit::keyPressEvent(event);
}

void LinesTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!isReadOnly() && (!event->commitString().isEmpty() || !event->preeditString().isEmpty()) &&
      !FillDocument()) {
    event->accept();
    return;
  }
  QTextEdit::inputMethodEvent(event);
}

void LinesTextEdit::insertFromMimeData(const QMimeData* source) {
  if (FillDocument()) QTextEdit::insertFromMimeData(source);
}

void LinesTextEdit::dropEvent(QDropEvent* event) {
  if (!isReadOnly() && !FillDocument()) {
    event->ignore();
    return;
  }
  QTextEdit::dropEvent(event);
}

void LinesTextEdit::focusInEvent(QFocusEvent* event) {
  QTextEdit::focusInEvent(event);
  view_->viewport()->update();
}

void LinesTextEdit::focusOutEvent(QFocusEvent* event) {
  QTextEdit::focusOutEvent(event);
  view_->viewport()->update();
}

void LinesTextEdit::changeEvent(QEvent* event) {
  QTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange && view_->isVisible()) view_->UpdateBars();
  view_->viewport()->update();
}

bool LinesTextEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport() && event->type() == QEvent::Resize && view_->isVisible())
    view_->setGeometry(viewport()->rect());
  return QTextEdit::eventFilter(watched, event);
}

const std::vector<std::string>* HeldLines(const QTextEdit& edit) {
  const auto* lines = qobject_cast<const LinesTextEdit*>(&edit);
  return lines && lines->HoldsLines() ? &lines->HeldLines() : nullptr;
}

bool EnsureDocument(QTextEdit& edit) {
  auto* lines = qobject_cast<LinesTextEdit*>(&edit);
  return !lines || lines->FillDocument();
}

namespace {

// The busy cursor of BusyUntilLaidOut, a child of the control: it ends with
// the layout, or with the control.
class LayoutBusy : public QObject {
 public:
  explicit LayoutBusy(QTextEdit& edit) : QObject(&edit), edit_(edit) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, this, [this] {
      edit_.document()->documentLayout()->documentSize();
      deleteLater();
      QGuiApplication::restoreOverrideCursor();
      restored_ = true;
    });
  }
  ~LayoutBusy() override {
    if (!restored_) QGuiApplication::restoreOverrideCursor();
  }
  bool Pending() const { return !restored_; }

 private:
  QTextEdit& edit_;
  bool restored_ = false;
};

}  // namespace

void BusyUntilLaidOut(QTextEdit& edit) {
  for (QObject* child : edit.children())
    if (auto* busy = dynamic_cast<LayoutBusy*>(child); busy && busy->Pending()) return;
  new LayoutBusy(edit);
}

std::string TooLongToEditMessage(size_t lines, size_t longestLine) {
  const char* const kStill = " It can be scrolled, selected, copied and saved, but not changed.";
  if (lines <= LinesTextEdit::kEditableLinesTo && longestLine > LinesTextEdit::kEditableLineTo)
    return "This text has a line of " + std::to_string(longestLine) + " characters, too long to edit here." + kStill;
  return "This text has " + std::to_string(lines) + " lines, too many to edit here." + kStill;
}

size_t CountedLines(const std::vector<std::string>& lines) {
  return !lines.empty() && lines.back().empty() ? lines.size() - 1 : lines.size();
}

size_t LongestLine(const std::vector<std::string>& lines) {
  size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  return longest;
}

}  // namespace platform
