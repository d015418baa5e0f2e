// Data files name meshes, materials and textures by path:
//     mesh: models/patients/patient3#Head
//     materials: [materials/skin]
//     texture: textures/gauze.png
// Each is loaded once and shared; a path that cannot be loaded stops the load at the value's file and line.
// Copies of live objects share the same assets.
#pragma once

#include <memory>
#include <string>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/model.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"

namespace engine {

template <class Asset, std::shared_ptr<Asset> (*load)(const std::string&)>
struct AssetByPath : PlainCopy<std::shared_ptr<Asset>> {
    static void Load(std::shared_ptr<Asset>& v, DataReader& r) {
        v = nullptr;
        if (r.IsNull()) return;
        std::string path = r.String();
        try {
            v = load(path);
        } catch (const std::exception& e) {
            r.Fail("a loadable " + path + " (" + e.what() + ")");
        }
    }
};

template <>
struct FieldTraits<std::shared_ptr<Mesh>> : AssetByPath<Mesh, &Model::FindMesh> {};
template <>
struct FieldTraits<std::shared_ptr<Material>> : AssetByPath<Material, &Material::Load> {};
template <>
struct FieldTraits<std::shared_ptr<Texture>> : AssetByPath<Texture, &Texture::Load> {};

}  // namespace engine
