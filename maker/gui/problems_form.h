// The problem search window TProblemsForm: asks for the least number of
// problem letters a word must hold and how many words to take per initial
// letter; its two buttons set the flags that end the main window's wait.
#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;

namespace maker_gui {

class TProblemsForm : public QWidget {
  Q_OBJECT
 public:
  explicit TProblemsForm(QWidget* parent = nullptr);

  // Set by "Seach Now"; cleared by the scan it starts.
  bool ProblemsSearchNow = false;
  // Set by "Cancel" (and by a close of the window during a wait); cleared
  // when the cancel is taken.
  bool ProblemsCancel = false;
  // The main window is waiting on this window.
  bool Waiting = false;

  QLabel* Label1 = nullptr;
  QSpinBox* SpinEdit1 = nullptr;
  QLabel* MinProbsEdit = nullptr;
  QSpinBox* SpinEdit2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QPushButton* SpeedButton2 = nullptr;

 public slots:
  void SpeedButton1Click();
  void SpeedButton2Click();

 protected:
  // A close by the frame or Esc counts as "Cancel", so the wait always ends.
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace maker_gui
