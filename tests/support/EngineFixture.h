#pragma once

#include <gmock/gmock.h>

#include "engine/core/Core.h"
#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

/// A fresh engine with the game's content, an empty scene and an empty data folder. An error in the log fails the
/// test unless `log.TakeError` expected it.
class EngineFixture : public testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    void Step(int frames = 1);
    void Run(float seconds);
    /// Steps until the condition holds; false when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);

    /// Builds and wakes one object, or a list of them, written as in a scene file. Returns the first.
    engine::SceneObject& Spawn(const std::string& yaml);
    template <class T>
    T& Spawn(const std::string& yaml) {
        return *engine::Ref(Spawn(yaml).GetInChildren<T>(engine::Inactive::Include));
    }
    /// A new object with one component.
    template <class T>
    T& Spawn() {
        return engine::SceneObject::Create("Object").Add<T>();
    }
    /// Adds a file to the catalogue.
    void AddContent(const std::string& address, std::string_view text);

    /// How a run that `Restart` begins has the fixture's data folder.
    enum class DataFolderUse {
        Written,
        Read,  ///< Only read.
        None,  ///< The run has no data folder at all.
    };
    /// Ends the run and begins another with the same data folder, used so.
    void Restart(std::uint64_t seed = 1, DataFolderUse use = DataFolderUse::Written);
    /// The same, with the data folder seen at `dataFolder`, as through another process's mounts.
    void RestartAt(const std::filesystem::path& dataFolder);
    /// Gives the test a GL context, and sets the screen to its size.
    void OpenWindow(int width, int height);
    engine::Window& GetWindow() { return *m_window; }
    const std::filesystem::path& DataFolder() const { return m_data.Path(); }

    LogCapture log;

private:
    void Begin(std::uint64_t seed, const std::filesystem::path& dataFolder, bool isDataFolderWritable);

    TempFolder m_data;
    TempFolder m_extraContent;
    std::unique_ptr<engine::Window> m_window;
    std::optional<engine::Engine> m_engine;
};
