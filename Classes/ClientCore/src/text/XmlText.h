#pragma once

class TiXmlElement;

// The text of parent's first child element called name: "" when there is no
// such element, null when it does not start with text (an empty element).
const char* getXmlItemText(TiXmlElement* parent, const char* name);
