// The seam through which the message window, when it closes, has the field draw itself again,
// so that the picture left in the back buffer is the field without the window. The field
// installs its drawing here with Service<FieldRedraw>::Scope; with none installed the window
// simply leaves its last picture.
#pragma once

class FieldRedraw {
public:
    virtual ~FieldRedraw() = default;
    virtual void draw() = 0;
};
