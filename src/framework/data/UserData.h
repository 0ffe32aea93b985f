#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

/// The answers to the first-run questions and a few flags. Only the functions that say so save it.
class UserData {
public:
    enum class Genre { female, male, other, none };

    bool hasDisplayedOnBoarding = false;
    std::string currentVersion;
    /// Raised by the first-run questions when they close.
    engine::Signal<> OnAnswered;

    static Genre GetGenreFromString(std::string_view name);
    static std::string_view GenreName(Genre gender);
    /// The stored answers alone, if the questions were answered.
    static UserData FromPreferences();

    /// -1 when not given.
    int Age() const { return m_age; }
    Genre Gender() const { return m_gender; }
    bool Answered() const { return m_answered; }
    /// How often the user was asked to rate the game, counted from -1.
    int AskedRate() const { return m_askedRate; }
    bool HasAlreadyFinishedPuzzle() const { return m_hasAlreadyFinishedPuzzle; }

    void SetAge(int age) { m_age = age; }
    void SetGender(Genre gender) { m_gender = gender; }
    void SetAnswered(bool answered) { m_answered = answered; }
    void SetHasAlreadyFinishedPuzzle(bool finished) { m_hasAlreadyFinishedPuzzle = finished; }
    void SetHasDisplayedOnBoarding(bool displayed) { hasDisplayedOnBoarding = displayed; }
    void SetData(int age, Genre gender, bool answered);
    void SetData(int age, Genre gender, bool answered, bool hasAlreadyFinishedPuzzle);
    void SetData(int age, Genre gender, bool answered, bool hasAlreadyFinishedPuzzle, bool displayOnBoarding);
    /// Takes over the answers and flags of `data`, and saves.
    void SetData(const UserData& data);
    void ClearData();

    bool AssignFromPreferences();
    void SaveToPreferences() const;
    /// Saves the new count.
    void IncrementAskedRate();
    /// The application version that was saved last.
    std::string GetVersion() const;
    void SaveVersionToPreferences();

private:
    int m_age = -1;
    Genre m_gender = Genre::none;
    bool m_answered = false;
    int m_askedRate = -1;
    bool m_hasAlreadyFinishedPuzzle = false;
};

namespace PW::Functions::PreferencesUtility {
/// Whether any of the keys holds `value`; an absent key holds `defaultValue`.
bool CompareIntAnyKey(std::span<const std::string> keys, int value, int defaultValue);
}  // namespace PW::Functions::PreferencesUtility
