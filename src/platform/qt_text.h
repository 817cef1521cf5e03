#pragma once
// The core's texts are UTF-8 in standard strings; Qt wants QString.

#include <QString>
#include <string_view>

namespace zunpa::qt {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zunpa::qt
