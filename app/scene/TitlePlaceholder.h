#pragma once
// The title screen shown until the real title window exists: the logo, a greeting in each of the
// six languages and the version.
namespace engine {
class GameObject;
}

class TitlePlaceholder {
public:
    static engine::GameObject& Build(engine::GameObject& uiRoot);
};
