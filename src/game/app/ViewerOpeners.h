#pragma once

#include <string>

namespace eng {
class GameObject;
}

namespace game {

class ViewerHost;

// One opener per viewer of the host's --viewer: it builds the screen under root, gives it what it shows and
// installs the host's describe and dispose steps. False (and the problem written) when the data it needs is
// missing; the host then removes the canvas. Main thread only.
using ViewerOpener = bool (*)(ViewerHost& host, eng::GameObject* root, std::string& problem);

bool OpenGalleryViewer(ViewerHost& host, eng::GameObject* root, std::string& problem);
bool OpenRecordsViewer(ViewerHost& host, eng::GameObject* root, std::string& problem);
bool OpenItemsViewer(ViewerHost& host, eng::GameObject* root, std::string& problem);
bool OpenCatalogueViewer(ViewerHost& host, eng::GameObject* root, std::string& problem);
bool OpenMusicViewer(ViewerHost& host, eng::GameObject* root, std::string& problem);
bool OpenZoomViewer(ViewerHost& host, eng::GameObject* root, std::string& problem);
bool OpenMapViewer(ViewerHost& host, eng::GameObject* root, std::string& problem);

}  // namespace game
