// Components without behaviour, which record the address of what their object shows.

#include "engine/core/Core.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

// Holds the address as plain text, so the component itself loads nothing.
class AssignAddressedSVGAsset : public Component {
public:
    std::string svgAssetRef;
    bool getAssetFromSVGRenderer = false;

    static void Describe(Schema<AssignAddressedSVGAsset>& schema) {
        // `IsAddress` marks the text as an asset address; the flag is described as ordinary data,
        // and setting it starts no lookup here.
        schema.Field("svgAssetRef", &AssignAddressedSVGAsset::svgAssetRef, IsAddress)
            .Field("getAssetFromSVGRenderer", &AssignAddressedSVGAsset::getAssetFromSVGRenderer);
    }
};

// The skeleton counterpart of the class above, with a link to a component as well as an address.
class AssignAddressedSkeletonData : public Component {
public:
    std::string skeletonAssetData;
    // A reference rather than a text, so it is described without `IsAddress`.
    Ref<SkeletonAnimation> skeleton;
    bool getAssetReferenceFromSkeletonAnimation = false;

    static void Describe(Schema<AssignAddressedSkeletonData>& schema) {
        using Self = AssignAddressedSkeletonData;
        schema.Field("skeletonAssetData", &Self::skeletonAssetData, IsAddress)
            .Field("skeleton", &Self::skeleton)
            .Field("getAssetReferenceFromSkeletonAnimation", &Self::getAssetReferenceFromSkeletonAnimation);
    }
};

ENGINE_TYPE(AssignAddressedSVGAsset);
ENGINE_TYPE(AssignAddressedSkeletonData);
