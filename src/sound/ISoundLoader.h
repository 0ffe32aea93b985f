#pragma once

/// Lets a component load its sounds ahead of time. Sounds load quickly enough on demand that none needs to.
class ISoundLoader {
public:
    virtual void LoadSounds() {}
    virtual void UnloadSounds() {}
    virtual bool KeepSounds() { return false; }

protected:
    ~ISoundLoader() = default;
};
