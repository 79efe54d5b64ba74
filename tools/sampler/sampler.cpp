/*
 * Wires the theme's basic controls so that each touch leaves a line in one status text. Sampler
 * ties tabs to pages and listens to buttons, the slider, text fields and the carousel, and most
 * handlers end in Report. The carousel takes its position from the Scroller beside it and passes
 * it to its cards, which place and scale themselves.
 */
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroller.h"
#include "engine/ui/slider.h"
#include "engine/ui/snap_scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace Tools {

using namespace Engine;

// The carousel and its cards share no state, but the base templates take a context type.
struct SamplerContext : RefCounted {};

/// A card of the sampler's carousel, which shrinks as it leaves the middle.
class SamplerCard : public SnapScrollCell<std::string, SamplerContext> {
  COMPONENT(SamplerCard, SnapScrollCell<std::string, SamplerContext>);

  void UpdateContent(const std::string& title) override { _title->SetText(title); }
  // A position of 0.5 is the middle, with no offset and full size. With a range of 1000, position
  // 0.25 gives an offset of -250 and a scale of 0.85, and either end gives a scale of 0.7.
  void UpdatePosition(float position) override {
    GetRectTransform()->SetAnchoredPosition({(position - 0.5f) * _range, 0});
    GetRectTransform()->SetLocalScale(1 - std::abs(position - 0.5f) * 0.6f);
  }

  Ref<Text> _title;
  float _range = 0;
};
REGISTER(SamplerCard, _title, _range);

/// The sampler's looping carousel.
class SamplerCarousel : public SnapScrollView<std::string, SamplerContext> {
  COMPONENT(SamplerCarousel, SnapScrollView<std::string, SamplerContext>);

  Ref<GameObject> CellTemplate() const override { return _card; }
  void Start() override {
    GetComponent<Scroller>()->OnPositionChanged().Subscribe(this, [this](float position) { UpdatePosition(position); });
    // The scroller counts in items, so its total must equal the number of titles given to
    // UpdateContents.
    GetComponent<Scroller>()->SetTotalCount(_titles.Count());
    UpdateContents(_titles);
  }

  Ref<GameObject> _card;
  Array<std::string> _titles;
};
REGISTER(SamplerCarousel, _card, _titles);

/// Every control and text feature of the theme, on pages. Its status line tells what the last touch did.
class Sampler : public Component {
  COMPONENT(Sampler, Component);

  void Start() override {
    for (int page = 0; page < _pages.Count(); ++page) {
      // The toggle's state goes straight to the page, so the tab that goes off hides its page.
      // There must be a tab for every page.
      _tabs[page]->OnValueChanged().Subscribe(this, [this, page](bool isOn) { _pages[page]->SetActive(isOn); });
    }
    Button::OnAnyClick().Subscribe(this, [this](const Ref<Button>& button) {
      const auto texts = button->GetComponentsInChildren<Text>();
      // Empty texts are passed over. A button without any written text gives null here and is
      // reported as an icon.
      const auto label = texts.FirstOrDefault([](const Ref<Text>& text) { return text->CharacterCount() > 0; });
      Report("押した: " + (label ? label->GetText() : "アイコン"));
    });
    _volume->OnValueChanged().Subscribe(this, [this](float volume) {
      _volumeText->SetText(Format("{0}", volume));
      // The text shows the slider's own value, while the gauge takes the normalized one.
      _volumeGauge->SetValue(_volume->NormalizedValue());
    });
    // The argument includes inactive children, so fields on pages that are hidden at the start are
    // heard too.
    for (const auto& field : GetComponentsInChildren<TextField>(true)) {
      field->OnEndEdit().Subscribe(this, [this](const std::string& text) { Report("入力: " + text); });
    }
    _carousel->OnCenterIndexChanged().Subscribe(this,
                                                [this](int index) { Report("選曲: " + _carousel->Items()[index]); });
  }

  void Update() override {
    if (Input::BackKeyDown()) Report("戻るキー");
  }

  void Report(std::string event) { _status->SetText(std::move(event)); }

  Array<Ref<Toggle>> _tabs;
  Array<Ref<GameObject>> _pages;
  Ref<Text> _status;
  Ref<Slider> _volume;
  Ref<Text> _volumeText;
  Ref<ProgressBar> _volumeGauge;
  Ref<SamplerCarousel> _carousel;
};
REGISTER(Sampler, _tabs, _pages, _status, _volume, _volumeText, _volumeGauge, _carousel);

}  // namespace Tools
