#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/draw/Image.h"

namespace drova {

enum class Drawing { Off, On };

/// What EngineTest and GameTest share: a launch on folders of its own and a virtual clock, and the means to
/// play it and look at it. Errors are not written to the terminal; they are in events().
class DriverTest : public testing::Test {
protected:
    DriverTest();

    // Launching

    /// Read at each launch: the clock, and whether to draw (not by default).
    DriverOptions options;

    /// Closes whatever is running, as closing its window would, and starts it on the same folders.
    void launch();
    void launch(Drawing drawing);
    void relaunch() { launch(); }
    void close() { driver_.reset(); }

    /// Throws when nothing has been launched.
    Driver& driver() const;

    const std::filesystem::path& dataFolder() const { return data_.path(); }
    const std::filesystem::path& assetFolder() const { return assets_.path(); }

    /// A file that is found before the packaged one of that name.
    void writeAsset(std::string_view name, std::string_view contents) const { assets_.write(name, contents); }

    // Time

    void step(int frames = 1, double seconds = Driver::kFrameSeconds) { driver().step(frames, seconds); }
    void run(double seconds);

    /// Runs frames until the condition holds. False when it still does not after that much game time.
    bool runUntil(const std::function<bool()>& condition, double withinSeconds = 30);

    // Input, which runs no frame

    void tap(Point location) { driver().tap(location); }
    void drag(Point from, Point to);
    void press(Key key);

    /// Taps the shown button with this picture that is on the screen, the topmost if there are several.
    /// Throws, and so ends the test, when there is none.
    void tapButton(std::string_view image);

    // Looking

    /// In the running scene; see NodeQuery.h for byClass, byImage, byText and shown.
    std::vector<Node*> findAll(const NodeMatcher& matcher) const;
    Node* findNode(const NodeMatcher& matcher) const;
    bool isShowing(NodeMatcher matcher) const { return findNode(shown(std::move(matcher))) != nullptr; }

    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : findAll([](const Node& any) { return dynamic_cast<const T*>(&any) != nullptr; })) {
            found.push_back(static_cast<T*>(node));
        }
        return found;
    }

    template <class T>
    T* findNode() const {
        const std::vector<T*> found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// Draws the game as it stands. Rows run from the top.
    Image screenshot() const;

    /// Since the launch, or since they were last taken.
    const Events& events() const { return driver().events(); }
    Events takeEvents() const { return driver().takeEvents(); }

    /// No errors, and nothing missing.
    void expectClean() const;

    void TearDown() override { close(); }

private:
    virtual std::unique_ptr<Driver> makeDriver() = 0;

    TemporaryFolder data_;
    TemporaryFolder assets_;
    std::unique_ptr<Driver> driver_;
};

} // namespace drova
