// The way from an asset's name to what its bytes describe.
#pragma once

#include "platform/Assets.h"

#include <stdexcept>
#include <type_traits>

namespace engine {

/// The parser throws std::runtime_error for damaged bytes; its reason is reported under the asset's name.
template <class Parser>
std::optional<std::invoke_result_t<Parser, std::string>> parseAsset(const std::string& name, Parser parse)
{
    const std::optional<std::string> bytes = readAsset(name);
    if (!bytes)
        return std::nullopt;
    try {
        return parse(*bytes);
    } catch (const std::runtime_error& error) {
        reportBadAsset(name, error.what());
        return std::nullopt;
    }
}

} // namespace engine
