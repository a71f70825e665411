/*
 * Checks how an InputField cuts its text to a character limit and when it calls its listeners. The
 * limit must hold whichever of text and limit is written first, and on a copy. Listeners are the
 * fixture's Heard component, whose list of calls shows both order and arguments.
 */
#include "platform/ui/input_field.h"
#include "tests/platform/ui/widget_fixture.h"

namespace outbreak {
namespace {

using InputFieldTest = WidgetTest;

struct Limit {
  int characterLimit;
  const char* written;
  const char* reads;
};
// A limit of zero or less cuts nothing. The limit counts characters, not UTF-8 bytes: "Zoë" is
// three characters in four bytes, and "日本" two in six.
const Limit kLimits[] = {
    {0, "Commander", "Commander"},  {5, "Commander", "Comma"}, {5, "Ace", "Ace"},
    {5, "Rider", "Rider"},          {-3, "Commander", "Commander"},
    {3, "Zoë Ray", "Zoë"},          {2, "日本語", "日本"},  // cut between characters, never inside one
};

TEST_F(InputFieldTest, TextIsCutToTheCharacterLimitFromCodeAndFromFields) {
  for (const Limit& limit : kLimits) {
    SCOPED_TRACE(::testing::Message() << limit.characterLimit << " <- " << limit.written);
    InputField& input = engine.CreateObject("nameInput").AddComponent<InputField>();
    input.characterLimit = limit.characterLimit;
    input.SetText(limit.written);
    EXPECT_EQ(input.text(), limit.reads) << "written by code";

    // A second widget, because the order matters: the full text arrives while no limit from the
    // row is set, and must still read cut once the limit follows.
    InputField& field = engine.CreateObject("nameInput").AddComponent<InputField>();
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
  input.onEndEdit.calls = {Entry("Plain"), Entry("Words")};

  input.SetText("Ace");
  // Cut to "Ace", which the field already holds, so onValueChanged stays silent.
  input.SetText("Aces");
  EXPECT_TRUE(input.EndEdit());
  // The first call comes from SetText; the other two come from EndEdit, in list order.
  EXPECT_EQ(heard.calls, (std::vector<std::string>{"Words(\"Ace\")", "Plain", "Words(\"Ace\")"}))
      << "a text cut to what it already was changes nothing";

  heard.calls.clear();
  // Only the parent is switched off; the field itself is left as it was.
  dialog.SetActive(false);
  EXPECT_FALSE(input.EndEdit());
  EXPECT_TRUE(heard.calls.empty()) << "a hidden field ends no edit";
}

}  // namespace
}  // namespace outbreak
