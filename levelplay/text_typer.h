#pragma once
// Types a text into a label letter by letter, in game time. A typer of an info dialog closes its
// dialog shortly after the text is complete and then switches itself off.
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace outbreak {

class InfoDialoge;

class TextTyper : public Component {
 public:
  bool autoStart = false;
  bool useInfoDialog = false;
  Ref<Text> textt;
  Ref<Text> texttForRewardedProperty;
  float letterPause = 0.2f;
  std::string myText;
  Ref<InfoDialoge> infoDialoge;

  void OnStart() override;
  void OnFrame() override;

  // Clears the label and types `s` into it from 0.5 s on.
  void StartTexting(const std::string& s);
  // The same on the second label; a dialog typer closes at once when it is done.
  void StartTextingForRewardedProperty(const std::string& s);
  // The typing itself, called by name 0.5 s after the starts above.
  void Method();
  void MethodForRewardedProperty();

  static void Describe(Reflect<TextTyper>& r);

 private:
  // Types `text` letter by letter into one of the two labels.
  Sequence TypeInto(Ref<Text> TextTyper::*label, std::string text, bool closeWhenTyped);
  void StartClosing();
  static Sequence Closing(Ref<TextTyper> typer, Ref<InfoDialoge> dialog);

  std::string myTextForRewardedProperty;
  // Set by a text typed in the first mode, until its closing starts. Only such a text is waited
  // for: a label that merely starts out equal to the last text (both empty on a fresh dialog,
  // or the second mode clearing a shared label) is no finished text.
  bool watchingForEnd_ = false;
};

}  // namespace outbreak
