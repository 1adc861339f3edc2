#pragma once

#include "presentation/widgets/CurvedRichTextLabel.h"

// The plain label bent around a circle: the same bend as CurvedRichTextLabel, always on.
class CurvedText : public Qev::CurvedRichTextLabel {
public:
    CurvedText() { enableCurvedText = true; }
    ~CurvedText() override = default;

protected:
    bool DrawsGlyphs() const override { return true; }
};
