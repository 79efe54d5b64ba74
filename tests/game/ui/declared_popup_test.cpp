/*
 * Shows popups built with the Popup declaration and checks what the player sees and what the
 * awaiting caller gets. An observer hands the fixture the popup most recently shown; the helpers
 * then read its texts and buttons from its children and press a button by caption. Each test shows
 * a popup, lets time run until it is open, presses a button or the back key, and awaits the task.
 * The answer is the pressed button's index counted from 0, or a bool for the OK and cancel form.
 */
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "game/app/android_back_key.h"
#include "game/ui/popup/popup.h"
#include "game/ui/popup/popup_elements.h"
#include "game/ui/popup/simple_popup.h"
#include "pumice/config.h"
#include "pumice/popup/elements.h"
#include "pumice/popup/popup_observer.h"
#include "tests/support/frames.h"

namespace Game {
namespace {

class DeclaredPopup : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The buttons' sounds read the settings' folder of cue sheets; the defaults serve.
    Config::SetInstance(Config{});
    // Subscribed before a test shows anything, since the helpers work on the popup this delivers.
    // A later popup replaces the earlier one.
    _shows = PopupObserver::Instance().OnShowPopup.Subscribe([this](const Ref<Component>& popup) { _shown = popup; });
  }

  /// What the popup on screen says, its title first, then its message and pieces, then its buttons' captions.
  std::vector<std::string> Words() const {
    std::vector<std::string> words;
    for (const auto& text : _shown->GetComponentsInChildren<Text>()) words.push_back(text->PlainText());
    return words;
  }
  /// Its bottom buttons, each with whether it is a main one.
  std::vector<std::pair<std::string, bool>> Buttons() const {
    std::vector<std::pair<std::string, bool>> buttons;
    for (const auto& button : _shown->GetComponentsInChildren<ButtonElement>()) {
      // The As cast gives null for a button that isn't a primary one, so the bool tells main from
      // plain.
      buttons.emplace_back(button->GetComponentInChildren<Text>()->PlainText(),
                           static_cast<bool>(button.As<PrimaryButtonElement>()));
    }
    return buttons;
  }
  void Press(std::string_view caption) const {
    for (const auto& button : _shown->GetComponentsInChildren<ButtonElement>()) {
      // A caption that matches no button presses nothing, and the test then fails at its await or
      // its later checks.
      if (button->GetComponentInChildren<Text>()->PlainText() == caption) button->GetButton()->Click();
    }
  }
  // The reference stays set after the popup closes, so a null test alone wouldn't tell that it has
  // gone.
  bool IsOpen() const { return _shown && !_shown->IsDestroyed(); }

  Ref<Component> _shown;
  Disposable _shows;
};

TEST_F(DeclaredPopup, ShowsItsMessageThenItsPiecesAndAnswersWithTheButtonPressed) {
  // The piece is declared before the message is given, yet it appears below it.
  const Task<int> answer = Popup("題")
                               .Pieces([](Ref<SimplePopup> popup) { return popup->AddTextAsync("追記"); })
                               .ShowPopupAsync("本文", {"やめる", "進む"});
  RunSeconds(1);
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(Words(), (std::vector<std::string>{"題", "本文", "追記", "やめる", "進む"}));
  EXPECT_EQ(Buttons(), (std::vector<std::pair<std::string, bool>>{{"やめる", false}, {"進む", true}}));
  // Being fully open doesn't complete the task; it waits for a press.
  EXPECT_FALSE(answer.IsCompleted());

  Press("進む");
  // The second caption was pressed, so the answer is index 1.
  EXPECT_EQ(Await(answer, 120), 1);
  EXPECT_FALSE(IsOpen());
}

TEST_F(DeclaredPopup, TellsThePressAtOnceBeforeItCloses) {
  std::vector<int> pressed;
  const Task<bool> answer =
      Popup().OnPressed([&](int button) { pressed.push_back(button); }).ShowOkCancelPopupAsync("終了しますか？");
  RunSeconds(1);
  ASSERT_TRUE(IsOpen());
  EXPECT_TRUE(pressed.empty());

  // A game that ends as the popup closes has had the choice.
  Press("OK");
  // The callback runs inside the click itself: no frame has passed, the popup is still open and
  // the task is pending. OK is index 1 here, which the task turns into true.
  EXPECT_EQ(pressed, std::vector<int>{1});
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(answer.IsCompleted());
  EXPECT_TRUE(Await(answer, 120));
  // Closing doesn't report the press a second time.
  EXPECT_EQ(pressed, std::vector<int>{1});
}

TEST_F(DeclaredPopup, TheBackKeyPressesTheFirstButtonUnlessTheQuestionNamesAnother) {
  GameObject::Create("BackKey")->AddComponent<AndroidBackKey>();
  const struct {
    std::optional<int> named;
    // Without a named button the key presses index 0; with one it presses that index, so naming 0
    // gives the same result as naming none.
    int pressed;
  } cases[] = {{std::nullopt, 0}, {0, 0}, {1, 1}, {2, 2}};
  for (const auto& [named, pressed] : cases) {
    // The trace shows -1 for the case that names no button.
    SCOPED_TRACE(named.value_or(-1));
    Popup popup;
    if (named) popup.BackKeyPresses(*named);
    const Task<int> answer = popup.ShowPopupAsync("結果をあきらめますか？", {"あきらめる", "あとで", "リトライ"});
    RunSeconds(1);
    ASSERT_TRUE(IsOpen());
    // The plain button stays first, and the main ones after it: only the key's press moves.
    EXPECT_EQ(Buttons(),
              (std::vector<std::pair<std::string, bool>>{{"あきらめる", false}, {"あとで", true}, {"リトライ", true}}));
    InputFeed::PressBackKey();
    // The popup must be gone before the next round, which shows another one and would otherwise
    // leave two open to the key.
    EXPECT_EQ(Await(answer, 120), pressed);
    EXPECT_FALSE(IsOpen());
  }

  // Index 1 lies past the only button, which is index 0. The error is carried by the task and
  // appears when its result is read, not at the call.
  const Task<int> missing = Popup().BackKeyPresses(1).ShowPopupAsync("お知らせ", {"OK"});
  RunSeconds(1);
  EXPECT_THROW(missing.Result(), ArgumentError);
}

TEST_F(DeclaredPopup, ALoneButtonIsPlainUnlessDeclaredTheMainOne) {
  const struct {
    bool isMainButtonAlone;
    bool isPrimary;
  } cases[] = {{false, false}, {true, true}};
  for (const auto& [isMainButtonAlone, isPrimary] : cases) {
    SCOPED_TRACE(isMainButtonAlone);
    Popup popup("");
    if (isMainButtonAlone) popup.MainButtonAlone();
    const Task<> closed = popup.ShowOkPopupAsync("お知らせ");
    RunSeconds(1);
    ASSERT_TRUE(IsOpen());
    // Without a title the header says nothing.
    EXPECT_EQ(Words(), (std::vector<std::string>{"", "お知らせ", "OK"}));
    // With one button the first is also the last; it counts as plain unless MainButtonAlone was
    // called.
    EXPECT_EQ(Buttons(), (std::vector<std::pair<std::string, bool>>{{"OK", isPrimary}}));
    Press("OK");
    Await(closed, 120);
    EXPECT_TRUE(closed.IsSucceeded());
  }
}

TEST_F(DeclaredPopup, ANoticeEndsOnceOnScreenAndItsButtonClosesIt) {
  const Task<> shown = Popup().ShowNoticeAsync("候補者募集が完了しました。");
  // This task ends when the notice is up, unlike the other forms, whose tasks end after a press.
  // The popup therefore outlives the await.
  Await(shown, 120);
  ASSERT_TRUE(shown.IsSucceeded());
  ASSERT_TRUE(IsOpen());
  EXPECT_EQ(Buttons(), (std::vector<std::pair<std::string, bool>>{{"閉じる", false}}));
  Press("閉じる");
  // No task tells of the notice's closing, so the test lets time pass instead.
  RunSeconds(1);
  EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace Game
