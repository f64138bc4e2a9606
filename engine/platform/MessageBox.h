// The host's message box.
#pragma once

#include <string>

namespace engine {

void showMessageBox(const std::string& title, const std::string& text);

} // namespace engine
