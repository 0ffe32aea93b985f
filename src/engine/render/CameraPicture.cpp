/*
 * Shows one camera's view as a picture in the others. While enabled it is listed in the stage,
 * where the frame drawer finds which cameras to draw off screen first.
 */
#include "engine/render/CameraPicture.h"

#include "engine/content/Schema.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"

namespace engine {

void CameraPicture::Describe(Schema<CameraPicture>& schema) {
    schema.Inherit<Renderer>();
}

Camera* CameraPicture::Source() const {
    return GetInParents<Camera>();
}

Area CameraPicture::LocalBounds() const {
    const Camera* source = Source();
    // The placement is the identity, so a world rectangle can serve as local bounds.
    return source ? source->VisibleRect() : Area();
}

bool CameraPicture::IsDrawnBy(const Camera& camera) const {
    // The source must not draw its own picture, which would feed the capture into itself.
    return &camera != Source() && MeshRenderer::IsDrawnBy(camera);
}

void CameraPicture::Draw(DrawList& list) {
    if (const Camera* source = Source()) list.DrawCameraPicture(*source, GetColor());
}

void CameraPicture::OnEnable() {
    MeshRenderer::OnEnable();
    Service<Stage>().cameraPictures.push_back(this);
}

void CameraPicture::OnDisable() {
    MeshRenderer::OnDisable();
    std::erase(Service<Stage>().cameraPictures, this);
}

void CameraPicture::OnLateUpdate() {
    Camera* source = Source();
    const Camera* main = Camera::Main();
    if (source && main) source->size = main->size;
}

ENGINE_TYPE(CameraPicture);

}  // namespace engine
