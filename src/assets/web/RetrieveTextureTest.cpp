#include "assets/web/RetrieveTextureTest.h"

#include "engine/content/Settings.h"
#include "engine/core/Core.h"
#include "engine/net/WebRequest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_TYPE(SL::RetrieveTextureTest);

namespace SL {

void RetrieveTextureTest::Describe(Schema<RetrieveTextureTest>& schema) {
    schema.Field("wwwTexture", &RetrieveTextureTest::wwwTexture)
        .Field("spriterRenderer", &RetrieveTextureTest::spriterRenderer)
        .Field("UIImage", &RetrieveTextureTest::UIImage)
        .Field("AfterInfoFound", &RetrieveTextureTest::AfterInfoFound)
        .Action("AssignTexture", &RetrieveTextureTest::AssignTexture);
}

void RetrieveTextureTest::AssignTexture(const std::string& address) {
    wwwTexture = address;
    Start(GetTexture());
}

Routine RetrieveTextureTest::GetTexture() {
    if (!spriterRenderer) spriterRenderer = Get<SpriteRenderer>();
    if (!UIImage) UIImage = Get<Image>();

    WebRequest request(wwwTexture.empty() ? Settings::String("urls.testPicture") : wwwTexture, {.wantsPicture = true});
    co_await request.Send();
    if (!request.Succeeded()) co_return Log::Info("Network", "{}", request.Error());

    Log::Info("Network", "retrieved texture");
    texture = request.GetPicture();
    if (spriterRenderer) spriterRenderer->SetSprite(texture);
    if (UIImage) UIImage->SetGraphic(texture);
    AfterInfoFound.Invoke();
}

}  // namespace SL
