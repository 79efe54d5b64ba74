#pragma once

#include <string>

#include "pumice/adv/adv_view_object.h"
#include "pumice/prelude.h"

namespace Pumice::ADV {

/// A speaker's icon in a message window.
class ADVViewCharacterIcon : public ADVViewObjectBase {
  COMPONENT(ADVViewCharacterIcon, ADVViewObjectBase);

 public:
  /// The icon of the character at its own size.
  Task<> InitializeAsync(int characterId);

 private:
  Ref<Image> _image;
};

/// A picture that a script places on the stage, such as a letter or a photo.
class ADVViewItem : public ADVViewObjectBase {
  COMPONENT(ADVViewItem, ADVViewObjectBase);

 public:
  /// By its name in the item table, or as written; a built-in picture.
  void Initialize(const std::string& itemName);

 private:
  Task<> LoadAsync(std::string path);

  Ref<Image> _image;
};

/// Makes the items of a story from its template.
class ADVItemManager : public Component {
  COMPONENT(ADVItemManager, Component);

 public:
  Ref<ADVViewObjectBase> Create(const std::string& itemName);

 private:
  Ref<ADVViewItem> _item;
};

}  // namespace Pumice::ADV
