// Lays a rich-text document out on printer pages as drawing operations: the
// document is wrapped to the page width and each line's runs are placed with
// their own fonts and colours.
#pragma once
#include "platform/ports/printer.h"

class QTextDocument;

namespace penloft {

platform::DrawList LayOutForPrint(const QTextDocument& doc, const platform::PrinterInfo& page);

}  // namespace penloft
