#pragma once

#include <mutex>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"

namespace game {

// The name of a class without its namespaces.
template <class T>
const std::string& ClassName() {
    static const std::string qualified = TypeName(typeid(T));
    static const std::string name = qualified.substr(qualified.rfind(':') + 1);
    return name;
}

// The base of a manager that any code reaches through `Instance`, which finds it or creates it.
template <class T>
class SceneSingleton : public Component {
public:
    static T& Instance() {
        const std::lock_guard lock(lockItem);
        if (!instance) instance = FindOrCreate();
        return *instance;
    }

    // Never creates, so that closing a scene brings no manager back.
    static Ref<T> GetI() { return instance; }

    void OnCreate() override { Object().KeepAcrossLoads(); }
    void OnDestroy() override { instance = nullptr; }

private:
    static T& FindOrCreate() {
        const std::vector<Ref<T>> found = Scenes::FindAll<T>();
        if (found.size() > 1) Log::Error("{}的实例在当前场景不唯一", ClassName<T>());
        return found.empty() ? SceneObject::Create(ClassName<T>()).template Add<T>() : *found.front();
    }

    static inline Ref<T> instance;
    static inline std::recursive_mutex lockItem;
};

// The same for a plain class, which keeps its parameterless constructor private and befriends this one.
template <class T>
class Singleton {
public:
    static T& Instance() {
        const std::lock_guard lock(lockItem);
        if constexpr (!std::is_default_constructible_v<T> && requires { T(); }) {
            struct Holder {
                T value = Make();
            };
            if (!instance) {
                const auto holder = std::make_shared<Holder>();
                instance = {holder, &holder->value};
            }
            return *instance;
        } else {
            throw Fault("{}必须含有私有无参构造函数", ClassName<T>());
        }
    }

private:
    static T Make() { return T(); }

    static inline std::shared_ptr<T> instance;
    static inline std::recursive_mutex lockItem;
};

// For the managers that live on an object of their own, made when they are first asked for.
template <class T>
T& OnDemand(Ref<T>& instance, std::string_view objectName) {
    if (!instance) instance = SceneObject::Create(objectName).Add<T>();
    return *instance;
}

}  // namespace game
