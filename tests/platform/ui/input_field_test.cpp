/*
 * Checks how an input field limits its text and whom it tells about it. The limit must give the
 * same result whether the text arrives through SetText, through named fields as scene data would
 * write them, or through a copy of the object. A second test follows the events: the fixture's
 * `heard` records each listener call in order, so both the calls made and the ones left out can be
 * compared.
 */
#include "platform/ui/input_field.h"
#include "tests/platform/ui/widget_fixture.h"

namespace outbreak {
namespace {

using InputFieldTest = WidgetTest;

// `written` goes in and `reads` must come out: with a limit of 5, "Commander" reads "Comma" while
// "Ace" stays whole. Zero and negative limits mean no limit.
struct Limit {
  int characterLimit;
  const char* written;
  const char* reads;
};
const Limit kLimits[] = {
    {0, "Commander", "Commander"},  {5, "Commander", "Comma"}, {5, "Ace", "Ace"},
    {5, "Rider", "Rider"},          {-3, "Commander", "Commander"},
    {3, "Zoë Ray", "Zoë"},          {2, "日本語", "日本"},  // cut between characters, never inside one
    // What the player sees as one character counts as one: an accent typed after its letter, a
    // skin tone, a family of joined emoji, a flag's two letters, a Hangul syllable of jamo.
    {3, "Zoe\xCC\x88 Ray", "Zoe\xCC\x88"},
    {2, "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBDhi", "\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBDh"},
    {2, "A\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7" "B",
     "A\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"},
    {1, "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA",
     "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"},
    {1, "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8\xE1\x84\x80", "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8"},
    {2, "a\r\nb", "a\r\n"},
};

TEST_F(InputFieldTest, TextIsCutToTheCharacterLimitFromCodeAndFromFields) {
  for (const Limit& limit : kLimits) {
    SCOPED_TRACE(::testing::Message() << limit.characterLimit << " <- " << limit.written);
    InputField& input = engine.CreateObject("nameInput").AddComponent<InputField>();
    input.characterLimit = limit.characterLimit;
    input.SetText(limit.written);
    EXPECT_EQ(input.text(), limit.reads) << "written by code";

    InputField& field = engine.CreateObject("nameInput").AddComponent<InputField>();
    // The text is set while no limit applies yet, so the limit has to act on text already in the
    // field.
    ASSERT_TRUE(SetField(field, "text", Value(limit.written)));
    ASSERT_TRUE(SetField(field, "characterLimit", Value(limit.characterLimit)));
    EXPECT_EQ(field.text(), limit.reads) << "written as fields, the text before its limit";
    EXPECT_EQ(GetField(field, "text").ToString(), Value(limit.reads).ToString());
    EXPECT_EQ(engine.Copy(field.object()).GetComponent<InputField>()->text(), limit.reads)
        << "a template copy";
  }
}

TEST_F(InputFieldTest, ListenersHearTheTextOnChangeAndAtTheEndOfAnEdit) {
  SceneObject& dialog = engine.CreateObject("namePanel");
  InputField& input = engine.CreateObject("nameInput", &dialog).AddComponent<InputField>();
  input.characterLimit = 3;
  input.onValueChanged.calls = {Entry("Words")};
  // Both entries are expected to be called in list order, "Plain" without the text and "Words"
  // with it.
  input.onEndEdit.calls = {Entry("Plain"), Entry("Words")};

  input.SetText("Ace");
  // Cut to three characters this is "Ace" again, so onValueChanged stays quiet; the second "Words"
  // call below comes from EndEdit.
  input.SetText("Aces");
  EXPECT_TRUE(input.EndEdit());
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"Words(\"Ace\")", "Plain", "Words(\"Ace\")"}))
      << "a text cut to what it already was changes nothing";

  heard.calls.clear();
  // Only the parent is switched off, which is enough to make the field inside it refuse to end an
  // edit.
  dialog.SetActive(false);
  EXPECT_FALSE(input.EndEdit());
  EXPECT_TRUE(heard.calls.empty()) << "a hidden field ends no edit";
}

}  // namespace
}  // namespace outbreak
