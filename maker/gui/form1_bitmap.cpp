// The main window's side of the grid picture: its menu commands, the side
// picture SideBitMap with its pop-up menu, and the Bitmap View with the fitting.
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QListWidget>
#include <QPixmap>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextEdit>

#include "maker/gui/bitmap_form.h"
#include "maker/gui/form1.h"

namespace maker_gui {

namespace {

// The fitting aims at a box a little wider than the side picture's (and its
// last step may overshoot): the label keeps the picture as it is and shows
// one larger than itself scaled down whole, so the labels of its last
// column stay in view.
class WholeSidePicture : public QObject {
 public:
  explicit WholeSidePicture(QLabel* side) : QObject(side), side_(side) { side->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != side_ || event->type() != QEvent::Paint) return false;
    const QPixmap pixmap = side_->pixmap();
    if (pixmap.isNull() || (pixmap.width() <= side_->width() && pixmap.height() <= side_->height())) return false;
    QPainter painter(side_);
    painter.drawPixmap(0, 0, FitSidePicture(pixmap, side_->size()));
    return true;
  }

 private:
  QLabel* side_;
};

}  // namespace

QPixmap FitSidePicture(const QPixmap& picture, const QSize& box) {
  if (picture.width() <= box.width() && picture.height() <= box.height()) return picture;
  return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void TForm1::AttachBitmapForm(TBitmapForm* form) {
  BitmapForm_ = form;
  BitmapFormHost host;
  host.core = core_.get();
  host.dialogs = ports_.dialogs;
  host.saveDialog = &SaveDialog1;
  host.squeezeGrid = [this] { SqueezeGrid1Click(); };
  host.stretchGrid = [this] { StretchGrid1Click(); };
  host.pictureDrawn = [this](const QImage& picture) { SideBitMap->setPixmap(QPixmap::fromImage(picture)); };
  new WholeSidePicture(SideBitMap);
  host.blockColorChanged = [this] { RepaintVisiblePuzzleGrid(); };
  form->Attach(host);

  const std::pair<const char*, void (TForm1::*)()> commands[] = {
      {"MakeGridBitmap1", &TForm1::MakeGridBitmap1Click},   {"PrintToBitmap", &TForm1::PrintToBitmapClick},
      {"BitmapView1", &TForm1::BitmapView1Click},           {"Wider1", &TForm1::Wider1Click},
      {"Narrower1", &TForm1::Narrower1Click},               {"IncreaseCellsize1", &TForm1::IncreaseCellsize1Click},
      {"DecreaseCellsize1", &TForm1::DecreaseCellsize1Click}, {"PuzzleMode1", &TForm1::PuzzleMode1Click},
  };
  BindCommands(commands);
}

void TForm1::SetBitmapFormGridSize(int cols, int rows) {
  if (BitmapForm_) BitmapForm_->SetGridSize(cols, rows);
}

void TForm1::MakeGridBitmap1Click() {
  if (!BitmapForm_) return;
  BitmapForm_->show();
  BitmapForm_->raise();
  BitmapForm_->DrawgridButtonClick();
}

void TForm1::PrintToBitmapClick() { MakeGridBitmap1Click(); }

void TForm1::BitmapView1Click() {
  if (!BitmapForm_) return;
  const bool puzzleView = OutputEditor->isHidden() && QuotesEditor->isHidden() && PuzzleGrid->isHidden();
  if (!puzzleView || SearchRunning) return;
  for (QWidget* w : std::initializer_list<QWidget*>{Wordlist[1], Wordlist[2], Wordlist[3], Wordlist[4], WListLabel,
                                                    Candidates, Cluelist, RankGrid, PoolNumSortGrid, CharPoolGrid,
                                                    CandidateStatusBar})
    w->setVisible(false);
  if (ports_.pump) ports_.pump->ProcessMessagesNow();
  CalculateSideBitmap();
  SideBitMap->setPixmap(QPixmap::fromImage(BitmapForm_->Picture()));
  SideBitMap->setVisible(true);
}

void TForm1::CalculateSideBitmap() {
  if (BitmapForm_) BitmapForm_->FitSidePicture();
}

void TForm1::Wider1Click() {
  if (BitmapForm_) BitmapForm_->RightArrowButtonClick();
}

void TForm1::Narrower1Click() {
  if (BitmapForm_) BitmapForm_->LeftArrowButtonClick();
}

void TForm1::IncreaseCellsize1Click() {
  if (BitmapForm_) BitmapForm_->IncreaseCellsize();
}

void TForm1::DecreaseCellsize1Click() {
  if (BitmapForm_) BitmapForm_->DecreaseCellsize();
}

void TForm1::PuzzleMode1Click() { PuzzleViewButtonClick(); }

}  // namespace maker_gui
