// For GUI tests: the real Qt file dialogs with every other question answered
// by the fake, and a script that works a save dialog the way a user does
// (Enter on the name it offers, then Yes or No if it asks before replacing).
#pragma once
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include "platform/fake/fakes.h"
#include "platform/qt/qt_dialogs.h"

namespace platform {

class RealFileDialogs : public QtDialogs {
 public:
  explicit RealFileDialogs(FakeDialogs& others) : others_(others) {}
  MsgResult Message(MsgKind kind, MsgButtons buttons, const std::string& text,
                    const std::string& caption = std::string()) override {
    return others_.Message(kind, buttons, text, caption);
  }
  bool InputBox(const std::string& caption, const std::string& prompt, std::string& value) override {
    return others_.InputBox(caption, prompt, value);
  }
  bool ChooseFont(common::FontSpec& font) override { return others_.ChooseFont(font); }
  bool ChooseColor(common::WinColor& color) override { return others_.ChooseColor(color); }
  bool PrinterSetup() override { return others_.PrinterSetup(); }

 private:
  FakeDialogs& others_;
};

// The bundle with the real file dialogs in place of the fake ones.
inline Ports WithRealFileDialogs(FakePorts& fake, RealFileDialogs& real) {
  Ports ports = fake.ports();
  ports.dialogs = &real;
  return ports;
}

// Works the next save dialog: presses Enter on the offered name; when the
// dialog asks before replacing the file it answers replace (Yes) or not
// (No, and then cancels the dialog). Gives up, cancelling whatever is open,
// after a few seconds so that a test never hangs.
class SaveDialogScript {
 public:
  explicit SaveDialogScript(bool replace) : replace_(replace) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Step(); });
    timer_.start();
  }

  bool dialogShown = false;  // a file dialog came up
  QString offered;           // the name its edit offered
  bool asked = false;        // it asked before replacing
  QString question;          // what it asked
  bool gaveUp = false;

 private:
  void Step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (++ticks_ > 500) {
      gaveUp = true;
      timer_.stop();
      if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
      return;
    }
    if (!dialog_) {
      if (dialogShown) {  // the dialog has closed
        timer_.stop();
        return;
      }
      auto* fd = qobject_cast<QFileDialog*>(modal);
      if (!fd) return;
      dialogShown = true;
      dialog_ = fd;
      auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!edit) return;
      offered = edit->text();
      // Queued, so that a question asked inside the dialog's accept runs
      // its own loop while this timer keeps ticking.
      QPointer<QLineEdit> target = edit;
      QTimer::singleShot(0, edit, [target] {
        if (target) QTest::keyClick(target, Qt::Key_Return);
      });
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      asked = true;
      question = box->text();
      QAbstractButton* b = box->button(replace_ ? QMessageBox::Yes : QMessageBox::No);
      if (b) b->click();
      else box->reject();
      if (!replace_) {
        QPointer<QFileDialog> fd = dialog_;
        QTimer::singleShot(0, fd, [fd] {
          if (fd) fd->reject();
        });
      }
    }
  }

  bool replace_;
  int ticks_ = 0;
  QPointer<QFileDialog> dialog_;
  QTimer timer_;
};

}  // namespace platform
