// A virtual game controller for SDL to attach (SDL's own header must be
// included first): every axis and button of a standard controller, named.
// The benchmarks and the tests play with these; no hardware needed.
#pragma once

namespace zz {

inline SDL_VirtualJoystickDesc VirtualPadDesc(const char* name)
{
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = name;
    return desc;
}

}  // namespace zz
