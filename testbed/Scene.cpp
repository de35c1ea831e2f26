/*
 * Gives the Scene its behaviour beyond the inline adders: log names for actions, the
 * comma-separated list of fired state positions, sprites placed by their centre, and click hit
 * testing over the targets.
 */
#include "testbed/Scene.h"

#include "testbed/Artwork.h"

const char* ActionName(Action action)
{
    switch (action) {
    case Action::Join:
        return "join";
    case Action::NoticeOk:
        return "notice-ok";
    case Action::StartGame:
        return "start-game";
    case Action::Roll:
        return "roll";
    case Action::ToggleDie:
        return "die";
    case Action::Score:
        return "cell";
    case Action::TableOk:
        return "table-ok";
    case Action::NewGame:
        return "new-game";
    case Action::SoloStart:
        return "solo-start";
    case Action::ChooseVariant:
        return "variant";
    case Action::Play:
        return "play";
    case Action::PlayAgain:
        return "play-again";
    case Action::Continue:
        return "continue";
    }
    // A value outside the listed enumerators gets an empty name.
    return "";
}

void Scene::AddFire(int position)
{
    // Commas go only between entries, so AddFire(34) then AddFire(37) gives "34,37".
    if (!fires.empty())
        fires += ',';
    fires += std::to_string(position);
}

void Scene::AddSpriteCentred(int id, POINT centre)
{
    // A 9 x 7 template centred on (100, 50) starts at (96, 47); a search then reports 96 + 9 / 2 =
    // 100, the centre given.
    SIZE size = TemplateSize(id);
    // A template search reports left + width / 2, so the same rounding places it back.
    sprites.push_back({id, {centre.x - size.cx / 2, centre.y - size.cy / 2}});
}

const Target* Scene::HitTest(POINT pt) const
{
    // Targets are tested in the order they were added, with inclusive right and bottom edges; the
    // first match wins, and nullptr means no target was hit.
    for (const Target& target : targets) {
        if (pt.x >= target.rc.left && pt.x <= target.rc.right && pt.y >= target.rc.top &&
            pt.y <= target.rc.bottom)
            return &target;
    }
    return nullptr;
}
