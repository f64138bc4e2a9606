// gallery FILE.jpg: one picture of all the animals, ten to a row, from shots of the real game.
#include "Animals.h"
#include "Rehearsal.h"

#include <CLI/CLI.hpp>
#include <glm/matrix.hpp>
#include <stb_image_resize.h>

#include <iostream>

using namespace pellowen;

namespace {

constexpr int failed = 1;
constexpr int badUsage = 2;
constexpr int columns = 10;
constexpr int cell = 240;
constexpr int side = rehearse::Rehearsal::height;

/// The box around all that differs from the corner pixel.
Rect drawnExtent(const rehearse::Screenshot& shot)
{
    std::vector<Vec2> drawn;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (shot.at(x, y) != shot.at(0, 0))
                drawn.emplace_back(x, y);
        }
    }
    return Rect::around(drawn);
}

/// The animal fills the square at the left of the shot.
rehearse::Screenshot portrait(rehearse::Rehearsal& game, const AnimalClass& animal, Color background)
{
    game.showAnimal(std::string(animal.name), 3);
    // Some open with a blink.
    game.wait(0.45);
    Scene& scene = *sceneManager().running();
    scene.add(make<ColorLayer>(Vec2(8000), background, 255), -1)->setPosition(Vec2(-4000));

    // Measured from afar, since an animal that no mode has placed may reach beyond the screen.
    scene.setScale(0.5f);
    const Rect extent = transformed(glm::inverse(scene.toScreen()), drawnExtent(game.shot()));
    const float scale = 0.92f * side / std::max({extent.size.x, extent.size.y, 1.0f});
    scene.setAnchor({0, 0});
    scene.setScale(scale);
    scene.setPosition(Vec2(side / 2.0f) - extent.centre() * scale);
    return game.shot();
}

void writeGallery(const std::filesystem::path& file)
{
    rehearse::Rehearsal game({.assets = STOCK_PACK}, nullptr);
    const int rows = static_cast<int>(animalClasses().size() + columns - 1) / columns;
    constexpr int stride = 4 * columns * cell;
    rehearse::Screenshot sheet{
        columns * cell, rows * cell,
        std::vector<std::uint8_t>(static_cast<std::size_t>(stride) * rows * cell, 255)};
    for (int i = 0; const AnimalClass& animal : animalClasses()) {
        const int row = i / columns;
        const int column = i++ % columns;
        const auto shot =
            portrait(game, animal, (row + column) % 2 ? Color{214, 238, 250} : Color{226, 244, 205});
        stbir_resize_uint8(shot.pixels.data(), side, side, 4 * shot.width,
                           &sheet.pixels[(rows - 1 - row) * cell * stride + 4 * column * cell], cell, cell,
                           stride, 4);
    }
    sheet.saveJpeg(file, 88);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        std::filesystem::path file;
        CLI::App app("Draws all the animals in one picture, ten to a row, from shots of the real game.",
                     "gallery");
        app.add_option("file", file, "The JPEG file to write")->required();
        try {
            app.parse(argc, argv);
        } catch (const CLI::RequiredError& error) {
            // CLI11 misses the file before it looks at what it doesn't know, and a mistyped option says more.
            if (app.remaining().empty())
                app.exit(error);
            else
                app.exit(CLI::ExtrasError(app.remaining()));
            return badUsage;
        } catch (const CLI::ParseError& error) {
            return app.exit(error) == 0 ? 0 : badUsage;
        }
        // Drawing takes seconds, and a mistyped folder is better told at once.
        rehearse::checkFolderOf(file);
        writeGallery(file);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return failed;
    }
}
