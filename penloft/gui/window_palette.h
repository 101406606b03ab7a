// Palette helpers shared by the editor window's files: one colour role of a
// control changed, the rest of its palette kept.
#pragma once
#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace penloft {

inline void SetButtonTextColor(QPushButton* button, const QColor& color) {
  QPalette p = button->palette();
  p.setColor(QPalette::ButtonText, color);
  button->setPalette(p);
}

inline void SetBase(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, color);
  w->setPalette(p);
}

}  // namespace penloft
