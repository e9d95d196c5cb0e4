#pragma once

#include "content/ui/UiKit.h"
#include "game/foundation/ui/UIManager.h"

namespace content::ui {

// Makes `root` fill its parent and be that view, with its handler if it has one.
// Its first child is "Toasts", under which they appear; so call this before adding any other.
template <class View, class Handler = void>
View& MakeView(SceneObject& root) {
    Put(root, Fill());
    AddGroup(root, "Toasts");
    View& view = root.Add<View>();
    view.ViewName = ClassName<View>().substr(2);
    if constexpr (!std::is_void_v<Handler>) {
        HandlerCreator::Declare<Handler>();
        auto& creator = root.Add<HandlerCreator>();
        creator.HandlerName = view.ViewName;
        creator.ViewComponent = view;
    }
    return view;
}

}  // namespace content::ui
