// The buttons along the top of a play mode: home, and the arrow to the other mode.
#pragma once

#include "Prelude.h"
#include "scene/Menu.h"

#include <array>

namespace pellowen {

class SettingPanel : public Layer {
public:
    static Ref<SettingPanel> create() { return make<SettingPanel>(); }
    /// Adds a panel to the play mode that `Which_Level` names, without the arrow that would lead to that same
    /// mode. Its menu starts disabled.
    static SettingPanel* addTo(Layer& mode, int z);

    void init() override { setTouchEnabled(true); }
    /// Builds the items and restarts the play modes' music.
    void setSettingPanel();

    MenuItem* btnModePrevious = nullptr;
    MenuItem* btnModeNext = nullptr;
    Menu* panelMenu = nullptr;

private:
    enum Tag { fanOut = 1000, home, music, effects, share, previous, next };

    MenuItem* addItem(const std::string& file, Tag tag, Vec2 position, float scale);
    void ActionOnSettingPanel(MenuItem& item);
    void redirLvlScreen();
    void EnabledPanel();
    void DisabledPanel();

    /// Home, music, effects and share.
    std::array<MenuItem*, 4> items_{};
};

/// What a play mode's own arrows do first: they click, and end all its input and timers.
void leavePlayMode(Layer& mode, SettingPanel& panel);

} // namespace pellowen
