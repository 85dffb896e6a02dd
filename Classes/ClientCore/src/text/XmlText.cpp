/*
 * Reads the text of a named child element as a raw pointer, a string or an integer, each form
 * built on the one before, so only the raw pointer can be null.
 */
#include "ClientCore/text/XmlText.h"

#include <tinyxml.h>

#include "ClientCore/text/NumberFormat.h"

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

std::string xmlItemString(TiXmlElement* parent, const char* name) {
  const char* text = getXmlItemText(parent, name);
  // An empty element gives null here, and a std::string must not be built from null.
  return text != nullptr ? text : "";
}

int xmlItemInt(TiXmlElement* parent, const char* name) { return strToInt(xmlItemString(parent, name).c_str()); }
