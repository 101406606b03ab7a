// Fuzzes the Windows-1252 conversions: every byte string goes to UTF-8 and
// UTF-32 and back unchanged, and any UTF-8 (valid or not) converts safely.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (common::Utf8ToCp1252(common::Cp1252ToUtf8(bytes)) != bytes) std::abort();
  if (common::U32ToCp1252(common::Cp1252ToU32(bytes)) != bytes) std::abort();
  // The same bytes taken as UTF-8 from outside.
  const std::u32string text = common::Utf8ToU32(bytes);
  (void)common::U32ToCp1252(text);
  (void)common::Utf8ToCp1252(bytes);
  if (common::Utf8ToU32(common::U32ToUtf8(text)) != text) std::abort();
  return 0;
}
