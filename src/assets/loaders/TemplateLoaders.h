#pragma once

#include "assets/loaders/ContentSource.h"
#include "engine/core/Component.h"
#include "framework/modular/StringParam.h"

class TopCanvasController;

/// Makes one instance of the template that a remote setting names.
class InstantiateTemplateFromRemoteSettingsKey : public engine::Component {
public:
    std::string RemoteStringKey = "bvl_selection_menu_path";
    std::string DefaultLocalValue;
    ContentSource loadFrom = ContentSource::assetAddress;
    bool loadAtStart = true;
    bool setThisAsParent = false;
    bool destroyInstanceWhenThisIsDestroyed = true;
    /// Stops the loading overlay afterwards, whether or not the template came.
    bool fadeoutOnLoad = true;

    static void Describe(engine::Schema<InstantiateTemplateFromRemoteSettingsKey>& schema);
    void Load();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnDelivered(engine::SceneObject* original);

    engine::Ref<engine::SceneObject> m_instance;
};

/// Makes an instance of the template at `path`, as soon as that is not empty.
class InstantiateTemplateFromStringParam : public engine::Component {
public:
    PW::Modular::StringParam path;
    engine::Ref<engine::Transform> parent;
    bool resetLocalPosition = true;

    static void Describe(engine::Schema<InstantiateTemplateFromStringParam>& schema);

private:
    void OnStart() override { StartTask(LoadCR()); }
    engine::Routine LoadCR();
    void OnDelivered(engine::SceneObject& original);
};

/// Puts the main menu's top bar under its object: the one that the remote settings name, or else the default.
class TopCanvasLoader : public engine::Component {
public:
    std::string defaultPath = "Top_Canvas_BVL_frog_tab";
    ContentSource loadFrom = ContentSource::assetAddress;

    static void Describe(engine::Schema<TopCanvasLoader>& schema);
    /// Null until it is loaded.
    TopCanvasController* TopCanvas() const { return m_topCanvasInstance; }

private:
    void OnStart() override;
    void OnDelivered(engine::SceneObject* original);

    engine::Ref<TopCanvasController> m_topCanvasInstance;
    bool m_isRemotePath = true;
};
