#include "ClientCore/text/XmlText.h"

#include <tinyxml.h>

const char* getXmlItemText(TiXmlElement* parent, const char* name) {
  if (parent == nullptr || name == nullptr) {
    return "";
  }
  TiXmlNode* child = parent->FirstChild(name);
  if (child == nullptr || child->ToElement() == nullptr) {
    return "";
  }
  return child->ToElement()->GetText();
}
