/*
 * Runs the game in a rehearsal, keeps the events it reports and finds nodes in the running scene
 * for the tests. Each construction first resets the process-wide variables, so that no test sees
 * what another one left. Nodes are handed out as plain pointers or references, which last only as
 * long as their scene.
 */
#include "support/Game.h"

#include "Globals.h"

using namespace pellowen;

namespace {

/// Notes what the variables hold at its first call, and puts that back at each.
void restoreValuesAtLoad()
{
    const auto variables = std::tie(Which_Level, P1Which_Level, cntTapNext, CheckAllOne, CheckAllOneP2,
                                    isFirstTime, isFirstTimeZoo, isBackground_SoundOn, isEffect_SoundOn,
                                    isMultiLanguagePopupOpen, isMainScreen, isLevelScreen);
    // Copies the values once per process, so the first Game has to be made before anything changes
    // them.
    static const auto atLoad = std::apply([](auto... values) { return std::tuple(values...); }, variables);
    auto restored = variables;
    // Assigning to a tuple of references writes through to the variables themselves.
    restored = atLoad;
    std::ranges::fill(rndmObj_check_tag, 0);
    std::ranges::fill(rndmObj_check_tagP2, 0);
    ScalePixels = 100;
    IsScaleWithAnimation = false;
}

} // namespace

Game::Game(rehearse::Options options)
{
    // Comes before the rehearsal, so that the game starts from these values.
    restoreValuesAtLoad();
    if (options.assets.empty())
        options.assets = STOCK_PACK;
    // The callback keeps `this`, so a Game has to stay where it was made.
    rehearsal_.emplace(options, [this](const rehearse::Event& event) {
        events_.push_back(event);
        if (event.kind == "scene")
            sceneName_ = event.name;
    });
}

std::string Game::sceneName() const
{
    // Kept apart from the events, so it survives `forget`.
    return sceneName_;
}

Layer& Game::layer()
{
    return dynamic_cast<Layer&>(*sceneManager().running()->children().front());
}

Node* Game::find(const std::string& classOrFile)
{
    for (Node* node : subtree(*sceneManager().running())) {
        const auto* sprite = dynamic_cast<Sprite*>(node);
        if ((sprite && sprite->file() == classOrFile) || node->className() == classOrFile)
            return node;
    }
    return nullptr;
}

void Game::tapOn(const std::string& classOrFile)
{
    const Node* node = find(classOrFile);
    // On failure this leaves only `tapOn`; the test itself goes on without the tap.
    ASSERT_TRUE(node) << classOrFile << " is not in the scene";
    rehearsal_->tap(screenBox(*node).centre());
}

std::vector<std::string> Game::heard(const std::string& kind) const
{
    std::vector<std::string> names;
    for (const rehearse::Event& event : events_) {
        if (event.kind == kind)
            names.push_back(event.name);
    }
    return names;
}

std::vector<Node*> subtree(Node& root)
{
    std::vector<Node*> nodes{&root};
    for (const Ref<Node>& child : root.children())
        std::ranges::copy(subtree(*child), std::back_inserter(nodes));
    return nodes;
}

Rect screenBox(const Node& node)
{
    return transformed(node.toScreen(), node.bounds());
}
