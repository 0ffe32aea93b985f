#pragma once

#include "engine/core/Component.h"

namespace engine {
class Picture;
}

/// Shows one of its pictures on its object. With none to choose from, the object stays as it is.
class SpriteChooser : public engine::Component {
public:
    std::vector<engine::AssetRef<engine::Picture>> sprites;

    static void Describe(engine::Schema<SpriteChooser>& schema);

protected:
    int Count() const { return static_cast<int>(sprites.size()); }
    void Show(int index);
};

class RandomSpriteOnStart : public SpriteChooser {
private:
    void OnStart() override;
};

namespace SL {

/// Unless it is random, all of these in the game take turns through their pictures.
class ChooseSpriteAtStart : public SpriteChooser {
public:
    bool useRandom = false;

    static void Describe(engine::Schema<ChooseSpriteAtStart>& schema);

private:
    void OnStart() override;
};

}  // namespace SL

class SetRandomSprite : public SpriteChooser {
public:
    bool setSpriteOnStart = true;
    bool setSpriteOnEnable = false;

    static void Describe(engine::Schema<SetRandomSprite>& schema);
    void Set();

private:
    void OnStart() override;
    void OnEnable() override;
};

/// For an image of the UI.
class SetImageSpriteOnEnable : public SpriteChooser {
private:
    void OnEnable() override;
};
