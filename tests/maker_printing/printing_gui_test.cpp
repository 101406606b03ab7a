// Print Now in the main window, headless: controls, fake ports and real Qt
// printing to PDF and images.
#include <gtest/gtest.h>

namespace {
TEST(PrintingGui, Placeholder) {}
}  // namespace
