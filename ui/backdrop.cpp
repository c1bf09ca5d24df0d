#include "ui/backdrop.h"

#include "platform/kit.h"
#include "platform/screen_size.h"

Backdrop::~Backdrop() {
    if (image_ != -1) DxDeleteImage(image_);
}

void Backdrop::capture() {
    if (GetDrawScreenGraph(0, 0, kScreenWidth, kScreenHeight, image_) == 0) return;
    // Not made yet, or the kit was started again since and the old picture is gone.
    image_ = DxMakeImage(kScreenWidth, kScreenHeight, 0);
    GetDrawScreenGraph(0, 0, kScreenWidth, kScreenHeight, image_);
}

void Backdrop::draw() const {
    if (image_ != -1) DxDrawImage(0, 0, image_, 0);
}
