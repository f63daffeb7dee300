#pragma once

#include <string>
#include <string_view>

#include "engine/assets/MissingAssetFault.h"
#include "engine/assets/detail/AssetTable.h"
#include "engine/runtime/ServiceRegistry.h"

namespace engine {

/// The built-in resources folder ("Resources/" of the asset root). An asset is named by its path
/// there without the extension ("Font/FZZDHJW"), read on first use and kept until the engine ends.
class Resources : public EngineService<Resources> {
public:
    /// Throws `MissingAssetFault` when no file of that kind lies at the path.
    template <class T>
    static const T& Load(std::string_view path) {
        Resources& resources = Current();
        if (const T* found = resources.assets_.Find<T>(path)) return *found;
        resources.Read(detail::KindOf<T>(), path);
        return *resources.assets_.Find<T>(path);
    }

private:
    void Read(detail::AssetKind kind, std::string_view path);

    detail::AssetTable assets_;
};

}  // namespace engine
