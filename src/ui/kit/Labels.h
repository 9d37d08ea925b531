#pragma once

// Texts by role, and pictures. A label binds to a `Ref<BaseTextDisplay>` and a picture to a `Ref<Picture>`.

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Kit {

/// The text may hold translation markup.
Node Label(TextRole role, std::string text = {});

/// A bare `TextRenderer`, which translates nothing.
Node BareLabel(TextRole role);
Node Title(std::string text = {});
Node Heading(std::string text = {});
Node Body(std::string text = {});
/// A figure or a name that stands out from the text around it.
Node Value(std::string text = {});
Node Caption(std::string text = {});
/// Body text that wraps.
Node Paragraph(std::string text = {});

/// A caption on the left and its value on the right.
Node Fact(std::string caption, Node value);
/// The heading of a group of things, with a line running on from it.
Node Section(std::string text);
/// Says why a list is empty or a page locked, in the middle of the room it is given.
Node Notice(const char* icon, std::string text = {});

/// One of the interface's icons, 40 pixels unless it is given a size.
Node Icon(const char* name);
/// A picture that keeps its shape, and may be left for the view to set. Give it a size.
Node Art(std::shared_ptr<Sprite> sprite = nullptr);
/// An `ExternalImage`, with a camera standing in until its picture has come. Give it a size.
Node DownloadedImage();
/// The same with a stand-in of its own, in the middle, for a picture whose subject is known.
Node DownloadedImage(Node standIn);
/// A bare skin.
Node Swatch(Skin skin);

} // namespace Com::Brenmoor::Talvane::Kit
