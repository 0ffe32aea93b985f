#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class Schema;

/// Something loaded from content by address and shared by all who use it. A data asset is a subclass with a
/// `Describe` and an ENGINE_TYPE line, written as an `.asset` file that names its `type`.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    /// The file's name up to its first dot.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// Empty for an asset made at run time.
    const std::string& Address() const { return m_address; }

    /// Each time the asset has been read from content.
    virtual void OnLoaded() {}
    /// For the content check: log an error for whatever is wrong with it.
    virtual void OnVerify() const {}

private:
    friend class AssetStore;
    friend class Reader;

    std::string m_name;
    std::string m_address;
    std::vector<AssetRef<Asset>> m_keptAssets;  ///< The templates that its fields point into.
};

}  // namespace engine
