#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/xml.h"

namespace Engine {

/// Makes the detached object tree that a <Template> element describes. Throws `TemplateError`.
Ref<GameObject> BuildTemplate(const XmlElement& definition);

}  // namespace Engine
