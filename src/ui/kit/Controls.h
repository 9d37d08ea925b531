#pragma once

// Buttons and tabs. Each binds to a `Ref<GenericButton>`, to its own kind, or to a `Ref<InputElement>`.

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Kit {

/// The usual button, a `FormButton`. One a window is `Primary`; one that destroys something is `Dangerous`.
Node TextButton(std::string caption = {});
/// The same around any content, such as a price. Its first label is the one that `SetLabel` changes.
Node ContentButton(Node content);
/// A square `FormButton`.
Node IconButton(const char* icon);
/// A `Button` with an icon before its caption.
Node IconTextButton(const char* icon, std::string caption);
/// A low `NewUIButton` for use inside a row.
Node CompactButton(std::string caption = {});
/// One choice of a group, a `MiniButton`; the owner highlights the chosen one.
Node Chip(std::string caption);
/// A `HudButton`: a large icon with a count badge, and a caption below it if there is one.
Node HudIcon(const char* icon, std::string caption = {});

/// A `UISubmenuButton`, for the tabs of a `Frame` or for a `TabBar`.
Node Tab(std::string caption);
Node TabBar(std::vector<Node> tabs);

/// An icon that explains something in a tooltip: a `ToolTipButton`.
Node Hint(std::string message);
/// A `NotificationPip`, hidden until it has a count. It places itself on the top right corner of what it lies `Over`.
Node Pip();

} // namespace Com::Brenmoor::Talvane::Kit
