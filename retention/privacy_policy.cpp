/*
 * Copies the agreement text from the component's own field into its label whenever the component
 * is enabled, replacing what the label held; without a label nothing happens.
 */
#include "retention/privacy_policy.h"

namespace outbreak {

void PrivacyPolicy::OnEnable() {
  if (m_Text_privacyPolicy) m_Text_privacyPolicy->text = AgrementText;
}

void PrivacyPolicy::Describe(Reflect<PrivacyPolicy>& r) {
  r.about("The privacy screen: shows the agreement text of the scene data");
  r.field("m_Text_privacyPolicy", &PrivacyPolicy::m_Text_privacyPolicy,
          "where the agreement is shown");
  r.field("AgrementText", &PrivacyPolicy::AgrementText, "the agreement the player is shown");
}

OUTBREAK_COMPONENT(PrivacyPolicy)

}  // namespace outbreak
