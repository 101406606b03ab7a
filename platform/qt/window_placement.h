// Where the windows open: every window's frame lies wholly inside the
// screen's available area, near the main window unless it has its own place.
#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace platform {

// How a window finds its place when it opens.
enum class Opening {
  // Centred on the main window at its first show; later shows keep the
  // place it was left at.
  kNearMainWindow,
  // Where the window's own code puts it (its fixed place, or a centring
  // done just before the show), when that place lies on the screen.
  kWhereItIs,
};

// The frame's top-left corner: the wanted corner when the frame lies there
// wholly inside the available area, else the frame centred on the anchor
// (or on the area without one); either way moved inside the area, and to
// its top-left corner where the frame is larger than the area.
QPoint FramePlaceOnScreen(QPoint wanted, QSize frame, QRect available, std::optional<QRect> anchor);

// Places the window at each show (before it maps) as `opening` says and
// keeps its frame on the screen, making a window larger than the screen as
// large as the screen; the main window is the visible top-level main window.
void OpenOnScreen(QWidget* window, Opening opening);

// Makes the window transient for the owner's window, so that the window
// manager keeps it above the owner (and never opens it behind it) however
// the two are activated; call before the window maps.
void KeepAbove(QWidget* window, QWidget* owner);

}  // namespace platform
