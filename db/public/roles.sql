-- Cluster-wide roles. Application users are login roles that belong to
-- `usuarios`, which holds the right to work in the branch schemas. `sistema`
-- only runs the account lock (bloqueacuenta), which the server bounds; its
-- password is the programs' own and no secret. It is set only when the role
-- is created: an installation whose workstations keep another password in
-- their setting `clavesistema` (an earlier release drew one at random)
-- keeps it across an upgrade.
select not exists (select 1 from pg_roles where rolname = 'usuarios') as falta_usuarios \gset
\if :falta_usuarios
  create role usuarios nologin;
\endif

select not exists (select 1 from pg_roles where rolname = 'sistema') as falta_sistema \gset
\if :falta_sistema
  create role sistema login password 'q7vmt3kar';
\endif
alter role sistema with login;
