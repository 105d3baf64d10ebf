#pragma once

#include "Engine/Director.h"
#include "Engine/Menu.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace support {

/// Sits in front of the headless screen: lets game time pass, looks, touches and types. What it is asked to do and
/// cannot, such as pressing a button that is covered, throws and so ends the test.
class Player
{
public:
    static constexpr double FRAME = 1.0 / 60;

    /// Points the engine at the asset pack and gives it a view in memory.
    Player();
    virtual ~Player();

    // Time

    virtual void frame();
    void wait(double seconds);

    /// Makes frames until the condition holds, for at most `seconds` of game time.
    void waitUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 30);

    /// Waits for a scene layer or a dialog of that class, and for the end of any scene change.
    template <class T>
    T& waitFor(double seconds = 30)
    {
        waitUntil([&] { return isOpen<T>() && !engine::director().isChangingScene(); }, nameOf(typeid(T)), seconds);
        return *find<T>();
    }

    template <class T>
    void waitUntilClosed(double seconds = 30)
    {
        waitUntil([&] { return !isOpen<T>(); }, "the end of " + nameOf(typeid(T)), seconds);
    }

    // Looking. `within` limits a search to that node's tree.

    /// The visible nodes of that class or a subclass, the frontmost last.
    template <class T>
    std::vector<T*> findAll(const engine::Node* within = nullptr) const
    {
        std::vector<T*> found;
        for (const auto& node : engine::director().nodesOnStage()) {
            auto* match = dynamic_cast<T*>(node.get());
            if (match && node->isShown() && (!within || node->isWithin(within)))
                found.push_back(match);
        }
        return found;
    }

    /// The frontmost one, or null.
    template <class T>
    T* find(const engine::Node* within = nullptr) const
    {
        const auto found = findAll<T>(within);
        return found.empty() ? nullptr : found.back();
    }

    template <class T>
    bool isOpen() const
    {
        return find<T>() != nullptr;
    }

    /// The texts of the visible labels, and the frame or file names of the visible sprites, in drawing order.
    std::vector<std::string> texts(const engine::Node* within = nullptr) const;
    std::vector<std::string> pictures(const engine::Node* within = nullptr) const;

    /// Whether some label contains the text.
    bool sees(const std::string& text, const engine::Node* within = nullptr) const;
    bool seesPicture(const std::string& name, const engine::Node* within = nullptr) const;

    /// The visible buttons whose normal picture has that name, or that carry such a picture, in drawing order.
    std::vector<engine::MenuItem*> buttons(const std::string& picture, const engine::Node* within = nullptr) const;

    // Acting. Each of these makes at least one frame.

    /// Presses the frontmost button with that picture.
    void press(const std::string& picture);
    void press(engine::MenuItem* button);

    /// Touches whatever is there, also if nothing reacts.
    void tap(engine::Vec2 location);
    void tap(const engine::Node& node) { tap(node.worldBox().center()); }
    void hold(engine::Vec2 location, double seconds);
    void drag(engine::Vec2 from, engine::Vec2 to);

    /// Touches the frontmost edit box with that placeholder, erases it and types.
    void type(const std::string& placeholder, const std::string& text);
    void type(engine::Node& editBox, const std::string& text);

    /// Saves build/<preset>/screens/<screenFolder>/<name>.png, and fails the test if a label overflows its box.
    void screenshot(const std::string& name);

    /// Waits for the screen and saves it under its class's name, plus a suffix for a further state of it.
    template <class T>
    T& screenshot(const std::string& suffix = {})
    {
        T& screen = waitFor<T>();
        screenshot(nameOf(typeid(T)) + suffix);
        return screen;
    }

protected:
    virtual std::string screenFolder() const { return "engine"; }

    /// Called before each touch that is meant to have an effect.
    virtual void waitUntilTouchable();

    [[noreturn]] void giveUp(const std::string& reason);
    static std::string nameOf(const std::type_info& type);

private:
    std::string save(const std::string& folder, const std::string& name);
};

} // namespace support
