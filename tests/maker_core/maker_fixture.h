// A maker core on the dialog fake and a recording stand-in for the views, started
// as the program starts it (seed 0, default frequency order).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random.h"
#include "maker/core/maker.h"
#include "platform/fake/fakes.h"
#include "tests/maker_common/fresh_core.h"

namespace maker_test {

class RecordingViews : public maker::MakerViews {
 public:
  std::vector<std::string> quoteLines;
  std::string panel3;
  int charStatusUpdates = 0;
  void ShowQuoteLine(const std::string& line) override { quoteLines.push_back(line); }
  void SetStatusPanel(int panel, const std::string& text) override {
    if (panel == 3) panel3 = text;
  }
  void UpdateCharStatus() override { ++charStatusUpdates; }
};

class MakerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    maker_test::StartFresh(core);
  }

  // A quotation of n letters in words of five.
  static std::string Letters(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      if (i && i % 5 == 0) s += ' ';
      s += static_cast<char>('A' + i % 26);
    }
    return s;
  }

  platform::FakeDialogs dialogs;
  RecordingViews views;
  maker::MakerCore core{dialogs, views};
};

}  // namespace maker_test
