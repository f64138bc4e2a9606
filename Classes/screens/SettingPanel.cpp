/*
 * Builds the button row of a play mode and turns a tap on it into a change of scene. addTo creates
 * the panel, has setSettingPanel fill its menu, then moves one of the two arrows away. Taps arrive
 * in ActionOnSettingPanel, which shuts down the panel and the mode before it picks the next scene
 * by the item's tag.
 */
#include "SettingPanel.h"

#include "Globals.h"
#include "Layout.h"
#include "Phase1.h"
#include "Phase3.h"
#include "Screen.h"
#include "Second_Screen.h"

namespace pellowen {

SettingPanel* SettingPanel::addTo(Layer& mode, int z)
{
    constexpr Vec2 outOfSight{10000, 10000};
    SettingPanel* panel = mode.add(create(), z);
    panel->setSettingPanel();
    panel->setX(-110);
    panel->panelMenu->setEnabled(false);
    // The next arrow leads to Phase1, so level 1 loses that one; for other values the previous
    // arrow, which leads to Phase3, goes.
    if (Which_Level == 1) {
        panel->btnModeNext->setPosition(outOfSight);
    } else {
        panel->btnModePrevious->setPosition(outOfSight);
        panel->btnModePrevious->setOpacity(0);
    }
    return panel;
}

void SettingPanel::setSettingPanel()
{
    constexpr Vec2 corner{60, 703};
    // At scale 0 an item neither shows nor takes a tap.
    constexpr float folded = 0;

    panelMenu = add(make<Menu>());
    // The fan-out item and the two arrows are not in this list, so DisabledPanel does not reach
    // them; only disabling panelMenu does.
    items_ = {addItem("Setting_2_1.png", home, corner, 1),
              addItem(isBackground_SoundOn ? "Setting_3_1.png" : "Setting_3_2.png", music, corner, folded),
              addItem(isEffect_SoundOn ? "Setting_4_1.png" : "Setting_4_2.png", effects, corner, folded),
              addItem("Setting_5_1.png", share, corner, folded)};
    addItem("Setting_1_1.png", fanOut, corner, folded);
    btnModePrevious = addItem("PreBtn.png", previous, {160, 703}, 1);
    btnModeNext = addItem("NextBtn.png", next, {1194, 703}, 1);
    restartMusic("LEVEL SCREEN.mp3");
    EnabledPanel();
}

MenuItem* SettingPanel::addItem(const std::string& file, Tag tag, Vec2 position, float scale)
{
    MenuItem* item =
        panelMenu->add(make<MenuItem>(file, tag, [this](MenuItem& tapped) { ActionOnSettingPanel(tapped); }));
    item->setPosition(designPoint(position));
    item->setScale(designScale() * scale);
    return item;
}

void SettingPanel::ActionOnSettingPanel(MenuItem& item)
{
    logDebug("TAG NO : %d", item.tag());
    // The cast holds because addTo puts the panel straight into a Layer; any other kind of parent
    // would make it undefined.
    auto& mode = static_cast<Layer&>(*parent());
    // Every item leaves the mode. With the mode's timers gone, nothing enables the menu for a second tap.
    panelMenu->setEnabled(false);
    DisabledPanel();
    mode.unscheduleAll();

    if (item.tag() == home) {
        lockInput(mode);
        // Set on the panel, and after unscheduleAll, so that call cannot remove this timer.
        scheduleOnce(&SettingPanel::redirLvlScreen, 0.8f);
    } else {
        // Only the two arrows get here: the folded items take no tap, though their tags would lead
        // to Phase1 as well.
        circleFadeTo(item.tag() == previous ? Phase3::scene() : Phase1::scene(), 1.5f);
        logDebug(item.tag() == previous ? "PREVIOUS" : "NEXT");
    }
    item.run(pulse(0.9f, 0.1f));
    playAlone(buttonClick);
}

void SettingPanel::redirLvlScreen()
{
    circleFadeTo(Second_Screen::scene(), 1.5f);
}

void SettingPanel::EnabledPanel()
{
    for (MenuItem* item : items_)
        item->setEnabled(true);
}

void SettingPanel::DisabledPanel()
{
    for (MenuItem* item : items_)
        item->setEnabled(false);
}

void leavePlayMode(Layer& mode, SettingPanel& panel)
{
    lockInput(mode);
    panel.panelMenu->setEnabled(false);
    mode.unscheduleAll();
    playAlone(buttonClick);
}

} // namespace pellowen
