/*
 * Prefixes the message of the exception in flight. The missing-asset handler stays first to keep
 * that kind; exceptions outside `std::exception` pass through unchanged.
 */
#include "engine/scene/detail/RethrowIn.h"

#include <exception>

#include "engine/assets/MissingAssetFault.h"

namespace engine::detail {

void RethrowIn(const std::string& where) {
    try {
        throw;
    } catch (const MissingAssetFault& fault) {
        throw MissingAssetFault(where + ": " + fault.what());
    } catch (const std::exception& fault) {
        throw Fault(where + ": " + fault.what());
    }
}

}  // namespace engine::detail
