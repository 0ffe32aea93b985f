#pragma once

#include "engine/core/Component.h"

namespace BVL::Constants {

/// Named as in content/layers.yaml.
enum class SortingLayer { FarBackground, NearBackground, Default, Player, Foreground, Effects };

}  // namespace BVL::Constants

/// Sorts the mesh on its object.
class SetLayerSortingOrder : public engine::Component {
public:
    BVL::Constants::SortingLayer sortingLayer = BVL::Constants::SortingLayer::Default;
    int sortingOrder = 0;

    static void Describe(engine::Schema<SetLayerSortingOrder>& schema);

private:
    void OnStart() override;
};

/// Sorts the trail on its object, or else the line.
class AssignSortingLayerToTrailOrLineRend : public engine::Component {
public:
    std::string layerName = "Default";
    int sortOrder = 0;

    static void Describe(engine::Schema<AssignSortingLayerToTrailOrLineRend>& schema);

private:
    void OnEnable() override;
};

namespace SL {

/// Hides and shows a debugging aid. An image of the UI turns clear, so that it still takes touches.
class DebugRendererMasker : public engine::Component {
public:
    bool isCanvas = true;  ///< Prefers the image when the object has a renderer too.

    static void Describe(engine::Schema<DebugRendererMasker>& schema);
    void MaskRenderer(bool mask);

private:
    void OnWake() override;
};

}  // namespace SL

/// Marks a mesh that is there only for debugging.
class SVGDebugMesh : public engine::Component {};
